// A screen switcher on a dormant root object, whose groups are one dormant child object each
// ("Menu", "Gameplay", ...), all hidden. The caller wakes the root.
#pragma once

#include <map>
#include <string>

#include "engine/core/GameObject.h"
#include "game/base/ScreenSwitcher.h"

namespace testing_support {

class ScreenGroups {
 public:
  explicit ScreenGroups(engine::GameObject& root);

  ScreenSwitcher& switcher() { return *_switcher; }
  // The group object of that name.
  engine::GameObject& group(const std::string& name) { return *_groups.at(name); }
  // Names of the group objects now active, in name order.
  std::string shownGroups() const;

 private:
  ScreenSwitcher* _switcher = nullptr;
  std::map<std::string, engine::GameObject*> _groups;
};

}  // namespace testing_support
