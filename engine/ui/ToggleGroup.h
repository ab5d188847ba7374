// Keeps at most one of its toggles on (toggles join by naming the group); unless switching off
// is allowed, the one that is on cannot be turned off by itself.
#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace engine {

class Toggle;

class ToggleGroup : public Component {
 public:
  bool allowSwitchOff = false;

  // The live toggles of this group that are on.
  std::vector<Toggle*> ActiveToggles() const;
  bool AnyTogglesOn() const { return !ActiveToggles().empty(); }

  // --- Used by Toggle ---
  bool AnyOtherOn(const Toggle& toggle) const;
  void TurnOthersOff(const Toggle& toggle) const;
};

}  // namespace engine
