// The screens of a game scene without a road: the game manager and its record, the named sounds,
// a screen switcher whose groups are one object each (the gameplay group holds the pause button),
// and on the switcher's object the end-of-run component, the pause panel and the reward panel
// (chests at 100, 300 and 600; its labels in the result group).
#pragma once

#include <memory>
#include <string>

#include "engine/platform/RecordingAnalytics.h"
#include "game/base/Settings.h"
#include "game/flow/EndGameScreen.h"
#include "game/screens/rewards/RewardScreen.h"
#include "tests/support/GameManagerFixture.h"
#include "tests/support/RewardPanel.h"
#include "tests/support/ScreenGroups.h"
#include "game/base/AudioManager.h"
#include "game/flow/PausePanel.h"
#include "game/base/ScreenSwitcher.h"

namespace testing_support {

class ScreensFixture {
 public:
  ScreensFixture();
  ~ScreensFixture();

  engine::Application& app() { return _game.app(); }
  ::PlayerStats& stats() { return _game.stats(); }
  GlobalGameManager& manager() { return _game.manager(); }
  Settings& settings();
  engine::RecordingAnalytics& analytics() { return *_analytics; }

  ScreenSwitcher& switcher() { return _screenGroups->switcher(); }
  PausePanel& pause() { return *_pause; }
  RewardScreen& rewards() { return _rewardPanel->rewards(); }
  EndGameScreen& endGame() { return *_endGame; }
  AudioManager& audio() { return *_audio; }
  engine::AudioSource& sound(const std::string& name) { return *_audio->SoundSource(name); }

  // The group object of that name ("Gameplay", "Pause", ...).
  engine::GameObject& group(const std::string& name) { return _screenGroups->group(name); }
  engine::GameObject& pauseButton() { return *_pauseButton; }
  // Names of the group objects now active, in name order.
  std::string shownGroups() const { return _screenGroups->shownGroups(); }

  // The reward panel's labels and button.
  engine::Slider& slider() { return _rewardPanel->slider(); }
  engine::Text& counter() { return _rewardPanel->counter(); }
  engine::GameObject& rewardButton() { return _rewardPanel->rewardButton(); }

 private:
  void MakeAudio();
  void MakeScreens();

  TempDataDirectory _data;
  GameManagerFixture _game{_data};
  engine::RecordingAnalytics* _analytics = nullptr;
  AudioManager* _audio = nullptr;
  std::unique_ptr<ScreenGroups> _screenGroups;
  PausePanel* _pause = nullptr;
  EndGameScreen* _endGame = nullptr;
  engine::GameObject* _pauseButton = nullptr;
  std::unique_ptr<RewardPanel> _rewardPanel;
};

}  // namespace testing_support
