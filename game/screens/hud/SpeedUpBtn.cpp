/*
 * Passes presses and releases of the button to the hero and colours the image from the hero's
 * answering events. The pointer handlers leave the colour alone, so a hold from another source
 * lights the button in the same way.
 */
#include "game/screens/hud/SpeedUpBtn.h"

#include "engine/meta/Type.h"
#include "game/run/hero/VornController.h"

namespace {

constexpr engine::Color kReleasedColor{0.5f, 0.5f, 0.5f, 0.5f};  // white x 0.5, alpha too

}  // namespace

void SpeedUpBtn::OnStart() {
  _image = GetComponent<engine::Image>();
  SetColor(kReleasedColor);
  VornController* vorn = VornController::Instance();
  _heldToken = vorn->OnSpeedUpHeld.Add([this](bool held) { HeldChanged(held); });
  // The lambdas capture this, so both tokens must be handed back in OnDestroy if the hero is still
  // there.
  _deactivateToken = vorn->OnDeactivate.Add([this](Command& c) { DeactivateCombo(c); });
}

void SpeedUpBtn::OnDestroy() {
  if (VornController* vorn = VornController::Instance()) {
    vorn->OnSpeedUpHeld.Remove(_heldToken);
    vorn->OnDeactivate.Remove(_deactivateToken);
  }
}

void SpeedUpBtn::OnPointerDown(const engine::PointerEventData&) {
  VornController::Instance()->HoldSpeedUp(true);
}

void SpeedUpBtn::OnPointerUp(const engine::PointerEventData&) {
  VornController::Instance()->HoldSpeedUp(false);
}

void SpeedUpBtn::HeldChanged(bool held) {
  SetColor(held ? engine::Color::White() : kReleasedColor);
}

// Dims the button at the end of a command, whichever command it was.
void SpeedUpBtn::DeactivateCombo(Command&) {
  SetColor(kReleasedColor);
}

void SpeedUpBtn::SetColor(engine::Color color) {
  if (_image) _image->color = color;
}

VORN_TYPE(SpeedUpBtn) {
  t.Base<engine::Component>();
}
