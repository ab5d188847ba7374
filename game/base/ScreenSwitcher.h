// The game scene's screen groups: shows exactly one group at a time and remembers the group that
// was shown before it, so a "back" button can return there.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "game/base/Singleton.h"

class ScreenSwitcher : public Singleton<ScreenSwitcher> {
 public:
  using Group = std::vector<engine::Ref<engine::GameObject>>;

  // --- Scene data ---
  Group _allSwitchableObjects;  // every object any group may show; all hidden at each switch
  Group _menu;
  Group _intro;  // also shown while the fight cutscene plays
  Group _gameplay;
  Group _pause;
  Group _result;
  Group _resultWithoutReward;
  Group _rewardChest;
  Group _leaderboard;
  Group _minigame;
  Group _dialog;
  Group _upgrades;
  Group _settings;

  void ShowMenu() { SwithScreen(_menu); }
  void ShowIntro() { SwithScreen(_intro); }
  void ShowGameplay() { SwithScreen(_gameplay); }
  void ShowPause() { SwithScreen(_pause); }
  void ShowResult() { SwithScreen(_result); }
  void ShowResultWithoutReward() { SwithScreen(_resultWithoutReward); }
  void ShowRewardChest() { SwithScreen(_rewardChest); }
  void ShowLeaderboard() { SwithScreen(_leaderboard); }
  void ShowMinigame() { SwithScreen(_minigame); }
  void ShowDialog() { SwithScreen(_dialog); }
  void ShowUpgrades() { SwithScreen(_upgrades); }
  void ShowSettings() { SwithScreen(_settings); }
  // Goes back to the group shown before the current one; the current one becomes the previous.
  void ShowPreviousScreen();
  // Hides everything but keeps the current and previous groups.
  void SwitchOffAllScreens();

  // A run, a fight or a dialog is on screen: what a pause would stop.
  bool ShowsRun() const {
    return _currentScreen == &_gameplay || _currentScreen == &_minigame ||
           _currentScreen == &_dialog;
  }

  // The menus, whose street behind them only makes a picture.
  bool ShowsMenus() const {
    return _currentScreen == &_menu || _currentScreen == &_upgrades ||
           _currentScreen == &_settings || _currentScreen == &_leaderboard;
  }
  // Seconds between two drawings of the street behind the menus.
  static constexpr float kMenuWorldSeconds = 1.0f / 20;

  void OnDestroy() override;

  const Group* currentScreen() const { return _currentScreen; }
  const Group* previousScreen() const { return _previousScreen; }

 private:
  void SwithScreen(const Group& group);

  const Group* _previousScreen = nullptr;
  const Group* _currentScreen = nullptr;
};
