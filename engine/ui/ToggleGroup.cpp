/*
 * Works out membership on each call by searching the live toggles for those whose group reference
 * names this one, so there is no member list to keep in step.
 */
#include "engine/ui/ToggleGroup.h"

#include "engine/core/World.h"
#include "engine/meta/Type.h"
#include "engine/ui/Toggle.h"

namespace engine {

VORN_TYPE(ToggleGroup) {
  t.Base<Component>();
  t.Field("allowSwitchOff", &ToggleGroup::allowSwitchOff);
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> on;
  for (Toggle* toggle : FindObjectsOfType<Toggle>())
    if (toggle->group.Get() == this && toggle->isOn) on.push_back(toggle);
  return on;
}

bool ToggleGroup::AnyOtherOn(const Toggle& toggle) const {
  for (const Toggle* other : ActiveToggles())
    if (other != &toggle) return true;
  return false;
}

void ToggleGroup::TurnOthersOff(const Toggle& toggle) const {
  // The list is complete before the first SetIsOn, so toggles going off do not disturb the loop.
  for (Toggle* other : ActiveToggles())
    if (other != &toggle) other->SetIsOn(false);
}

}  // namespace engine
