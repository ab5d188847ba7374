/*
 * Builds a ScreenSwitcher by hand, filling its group lists with one child object each, and reports
 * which of those objects are switched on. The map holds plain pointers to objects of the root's
 * scene, so it must not be used after that scene is gone.
 */
#include "tests/support/ScreenGroups.h"

#include <utility>

#include "engine/core/Scene.h"

namespace testing_support {

ScreenGroups::ScreenGroups(engine::GameObject& root) : _switcher(&root.AddComponent<ScreenSwitcher>()) {
  // Pairs each object's name with the switcher list it belongs to; a new group needs one more row
  // here.
  const std::pair<const char*, ScreenSwitcher::Group ScreenSwitcher::*> groups[] = {
      {"Menu", &ScreenSwitcher::_menu},
      {"Intro", &ScreenSwitcher::_intro},
      {"Gameplay", &ScreenSwitcher::_gameplay},
      {"Pause", &ScreenSwitcher::_pause},
      {"Result", &ScreenSwitcher::_result},
      {"ResultWithoutReward", &ScreenSwitcher::_resultWithoutReward},
      {"RewardChest", &ScreenSwitcher::_rewardChest},
      {"Leaderboard", &ScreenSwitcher::_leaderboard},
      {"Minigame", &ScreenSwitcher::_minigame},
      {"Dialog", &ScreenSwitcher::_dialog}};
  for (auto [name, member] : groups) {
    engine::GameObject& object = root.scene().CreateDormant(name, &root.transform());
    // Clears the object's own flag, so waking the root does not show it.
    object.SetActive(false);
    _groups[name] = &object;
    (_switcher->*member).push_back(&object);
    // Each object goes into its own list and into the common one.
    _switcher->_allSwitchableObjects.push_back(&object);
  }
}

std::string ScreenGroups::shownGroups() const {
  std::string shown;
  // The map iterates in key order, so Pause and Menu both active give "Menu,Pause"; none active
  // gives an empty string.
  for (const auto& [name, object] : _groups)
    if (object->activeSelf()) shown += (shown.empty() ? "" : ",") + name;
  return shown;
}

}  // namespace testing_support
