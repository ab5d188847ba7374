/*
 * Switches screens by hiding the full object list and then activating one group. The current and
 * previous screens are pointers to this component's own Group members, so a screen is recognised
 * by address, not by content. Each switch also sets how often the world is drawn, and OnDestroy
 * puts that back.
 */
#include "game/base/ScreenSwitcher.h"

#include "engine/core/Log.h"
#include "engine/meta/Type.h"
#include "engine/render/RenderSystem.h"

void ScreenSwitcher::ShowPreviousScreen() {
  // Before a second switch there is nothing to go back to; blanking the screen would strand the
  // player, so the current group stays.
  if (!_previousScreen) {
    engine::Log::Warning("ScreenSwitcher: no previous screen to go back to");
    return;
  }
  // The reference is to the group itself, so SwithScreen may overwrite _previousScreen while using
  // it. Going back from pause to gameplay leaves pause as the previous screen, so a second call
  // returns to pause.
  SwithScreen(*_previousScreen);
}

void ScreenSwitcher::SwitchOffAllScreens() {
  for (const auto& object : _allSwitchableObjects)
    if (engine::GameObject* o = object.Get()) o->SetActive(false);
}

void ScreenSwitcher::SwithScreen(const Group& group) {
  // Must run before _currentScreen is overwritten. The first switch has no current group, so
  // _previousScreen stays null.
  if (_currentScreen) _previousScreen = _currentScreen;
  _currentScreen = &group;
  // Hiding comes first: the full list also holds the new group's objects, which would otherwise
  // end up hidden.
  SwitchOffAllScreens();
  for (const auto& object : group)
    if (engine::GameObject* o = object.Get()) o->SetActive(true);
  // Behind the menus the street is an idle picture: drawing it a third as often keeps a software
  // renderer from spending a core on it.
  engine::RenderSystem::Current().SetIdleWorldSeconds(ShowsMenus() ? kMenuWorldSeconds : 0);
}

// The render system outlives this component, so a menu's slower drawing would otherwise carry on
// after the switcher is gone.
void ScreenSwitcher::OnDestroy() {
  engine::RenderSystem::Current().SetIdleWorldSeconds(0);
}

VORN_TYPE(ScreenSwitcher) {
  t.Base<engine::Component>();
  t.Field("_allSwitchableObjects", &ScreenSwitcher::_allSwitchableObjects);
  t.Field("_menu", &ScreenSwitcher::_menu);
  t.Field("_intro", &ScreenSwitcher::_intro);
  t.Field("_gameplay", &ScreenSwitcher::_gameplay);
  t.Field("_pause", &ScreenSwitcher::_pause);
  t.Field("_result", &ScreenSwitcher::_result);
  t.Field("_resultWithoutReward", &ScreenSwitcher::_resultWithoutReward);
  t.Field("_rewardChest", &ScreenSwitcher::_rewardChest);
  t.Field("_leaderboard", &ScreenSwitcher::_leaderboard);
  t.Field("_minigame", &ScreenSwitcher::_minigame);
  t.Field("_dialog", &ScreenSwitcher::_dialog);
  t.Field("_upgrades", &ScreenSwitcher::_upgrades);
  t.Field("_settings", &ScreenSwitcher::_settings);
  t.Method("ShowMenu", &ScreenSwitcher::ShowMenu);
  t.Method("ShowIntro", &ScreenSwitcher::ShowIntro);
  t.Method("ShowGameplay", &ScreenSwitcher::ShowGameplay);
  t.Method("ShowPause", &ScreenSwitcher::ShowPause);
  t.Method("ShowResult", &ScreenSwitcher::ShowResult);
  t.Method("ShowResultWithoutReward", &ScreenSwitcher::ShowResultWithoutReward);
  t.Method("ShowRewardChest", &ScreenSwitcher::ShowRewardChest);
  t.Method("ShowLeaderboard", &ScreenSwitcher::ShowLeaderboard);
  t.Method("ShowMinigame", &ScreenSwitcher::ShowMinigame);
  t.Method("ShowDialog", &ScreenSwitcher::ShowDialog);
  t.Method("ShowUpgrades", &ScreenSwitcher::ShowUpgrades);
  t.Method("ShowSettings", &ScreenSwitcher::ShowSettings);
  t.Method("ShowPreviousScreen", &ScreenSwitcher::ShowPreviousScreen);
  t.Method("SwitchOffAllScreens", &ScreenSwitcher::SwitchOffAllScreens);
}
