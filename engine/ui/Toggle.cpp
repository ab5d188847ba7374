/*
 * Holds an on/off state that a click flips, and shows it by enabling a mark graphic. In Set() the
 * group may refuse first; then the state is stored, the others are turned off and listeners are
 * told last.
 */
#include "engine/ui/Toggle.h"

#include "engine/meta/Type.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

VORN_TYPE(Toggle) {
  t.Base<Selectable>();
  t.Field("isOn", &Toggle::isOn);
  t.Field("graphic", &Toggle::graphic);
  t.Field("group", &Toggle::group);
  t.Field("onValueChanged", &Toggle::onValueChanged);
}

void Toggle::SetIsOn(bool value) {
  Set(value, true);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
  Set(value, false);
}

void Toggle::Set(bool value, bool notify) {
  if (value == isOn) return;
  ToggleGroup* g = group.Get();
  // The last toggle on in a group that needs one stays on.
  if (g && g->enabled() && !value && !g->allowSwitchOff && !g->AnyOtherOn(*this)) return;
  isOn = value;
  // This toggle already counts as on while the others go off.
  if (g && g->enabled() && value) g->TurnOthersOff(*this);
  UpdateVisuals();
  if (notify) onValueChanged.Invoke(isOn);
}

void Toggle::OnPointerClick(const PointerEventData&) {
  if (IsInteractable()) SetIsOn(!isOn);
}

void Toggle::UpdateVisuals() {
  Selectable::UpdateVisuals();
  // Runs repeatedly, so SetEnabled is called only on a real change.
  if (Graphic* mark = graphic.Get(); mark && mark->enabled() != isOn) mark->SetEnabled(isOn);
}

}  // namespace engine
