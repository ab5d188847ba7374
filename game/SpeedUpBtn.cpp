/*
 * Passes the press and release of a button to VornController and tints the image to match: white
 * while held, half grey at start, on release and when the controller reports deactivation.
 */
#include "game/SpeedUpBtn.h"

#include "engine/meta/Type.h"
#include "game/VornController.h"

namespace {

constexpr engine::Color kReleasedColor{0.5f, 0.5f, 0.5f, 0.5f};  // white x 0.5, alpha too

}  // namespace

void SpeedUpBtn::OnStart() {
  _image = GetComponent<engine::Image>();
  SetColor(kReleasedColor);
  _deactivateToken =
      VornController::Instance()->OnDeactivate.Add([this](Command& c) { DeactivateCombo(c); });
}

void SpeedUpBtn::OnDestroy() {
  // The handler captures this, so it has to leave the event before the button dies; with no
  // controller left there is nothing to remove.
  if (VornController* vorn = VornController::Instance())
    vorn->OnDeactivate.Remove(_deactivateToken);
}

void SpeedUpBtn::OnPointerDown(const engine::PointerEventData&) {
  // The tint follows the controller's answer: if it returns false, the button keeps its colour.
  if (VornController::Instance()->HoldSpeedUp(true)) SetColor(engine::Color::White());
}

void SpeedUpBtn::OnPointerUp(const engine::PointerEventData&) {
  if (VornController::Instance()->HoldSpeedUp(false)) SetColor(kReleasedColor);
}

void SpeedUpBtn::DeactivateCombo(Command&) {
  SetColor(kReleasedColor);
}

void SpeedUpBtn::SetColor(engine::Color color) {
  if (_image) _image->color = color;
}

VORN_TYPE(SpeedUpBtn) {
  t.Base<engine::Component>();
}
