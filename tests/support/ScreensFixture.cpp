/*
 * Puts audio and screen components into the game scene that the game manager loads. The _game
 * member is built first, then the constructor resets global state, runs frames until the scene is
 * active and adds its objects there. Objects are created dormant, wired, and woken last.
 */
#include "tests/support/ScreensFixture.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/Http.h"
#include "engine/platform/Prefs.h"
#include "game/base/GameResources.h"
#include "game/base/RunState.h"
#include "tests/support/AudioClips.h"
#include "game/flow/IntroScreen.h"

namespace testing_support {

namespace {

// The names that sound() can look up in this fixture.
constexpr const char* kSoundNames[] = {
    "MainTheme",          "MenuTheme",         "ShawarmaEnd", "ShawarmaRunElectricNoise",
    "FightMinigameTheme", "BeforeMinigameEnd", "Death",       "RewardButton"};

}  // namespace

ScreensFixture::ScreensFixture() {
  engine::Prefs::Reset();
  engine::Http::Reset();
  engine::Haptics::Reset();
  // Recording starts here, after _game was built, so events reported during that construction are
  // not in it.
  _analytics = &engine::Analytics::Install(std::make_unique<engine::RecordingAnalytics>());
  // These flags are global and outlive a fixture, so they are cleared both here and in the
  // destructor.
  RunState::quickIntro = false;
  IntroScreen::IsMenu = false;
  // Fixed values, so that tests do not depend on the numbers in the settings asset.
  settings().IsBestScoreRemembered = true;
  settings().BestScoreMilestones = {300, 1000, 2500, 5000};
  settings().OverallScoreMilestones = {1000, 5000, 15000, 40000};
  // The manager's start loads the game scene; the screens belong to that scene.
  for (int frame = 0;
       frame < 10 && app().scenes().activeBuildIndex() != GlobalGameManager::kGameScene; ++frame)
    app().RunFrame();
  MakeAudio();
  MakeScreens();
}

ScreensFixture::~ScreensFixture() {
  RunState::quickIntro = false;
  IntroScreen::IsMenu = false;
  engine::Analytics::Reset();
  engine::Prefs::Reset();
}

Settings& ScreensFixture::settings() {
  return GameResources::GetSettings();
}

void ScreensFixture::MakeAudio() {
  engine::GameObject& object = app().scenes().active().CreateDormant("AudioManager");
  _audio = &object.AddComponent<AudioManager>();
  // The list is filled before Wake, so the manager wakes with its sounds in place.
  for (const char* name : kSoundNames)
    _audio->sounds.push_back({name, ClipOfLength(60), 1, 1, 0, true, {}});
  object.Wake();
}

void ScreensFixture::MakeScreens() {
  engine::Scene& scene = app().scenes().active();
  engine::GameObject& root = scene.CreateDormant("Screens");
  // Comes first, because group() below looks the objects up in it.
  _screenGroups = std::make_unique<ScreenGroups>(root);
  _pauseButton = &scene.CreateDormant("PauseButton", &group("Gameplay").transform());
  _pause = &root.AddComponent<PausePanel>();
  _pause->_pauseButton = _pauseButton;
  _endGame = &root.AddComponent<EndGameScreen>();
  _rewardPanel = std::make_unique<RewardPanel>(root, group("Result"));
  // Wakes the root only after the pause button is assigned and the panels are added.
  root.Wake();
}

}  // namespace testing_support
