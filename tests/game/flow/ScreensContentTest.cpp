// The screens template as the game scene holds it: every group exists and the buttons of the
// pause and result screens lead where a player expects.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/audio/AudioListener.h"
#include "engine/core/Camera.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/Prefs.h"
#include "engine/render/WorldText.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/base/GameResources.h"
#include "game/base/RunState.h"
#include "game/base/Settings.h"
#include "game/run/hero/VornController.h"
#include "game/flow/EndGameScreen.h"
#include "tests/support/RunFixture.h"
#include "game/base/AudioManager.h"
#include "game/flow/PausePanel.h"
#include "game/base/PopupManager.h"
#include "game/flow/GlobalGameManager.h"
#include "game/base/ScreenSwitcher.h"
#include "game/base/Vibration.h"

namespace {

// The game's screens in the game scene, with the manager that the first scene keeps.
void AddScreens(engine::Scene&) {
  // Places a copy of the same template the game uses, so a renamed or missing object in it shows
  // up in these tests.
  engine::Instantiate(
      engine::resources::Load<engine::ObjectTemplate>("Prefabs/Game/Screens")->root());
}
void AddGameManager(engine::GameObject& persistent) {
  persistent.AddComponent<GlobalGameManager>();
}

struct ScreensContentTest : testing::Test {
  // run must come before switcher: building it calls AddScreens, and only then is there an
  // instance for the reference below to bind to.
  testing_support::RunFixture run{{.addToScene = AddScreens, .addPersistent = AddGameManager}};
  ScreenSwitcher& switcher = *ScreenSwitcher::Instance();

  // Presses a button only if it is active together with all its parents, then runs one frame for
  // the effect. Each click therefore also proves that the screen holding the button is open.
  void Click(const char* path) {
    engine::Transform* target = engine::FindObject("Screens")->transform().Find(path);
    ASSERT_NE(target, nullptr) << path;
    ASSERT_TRUE(target->gameObject().activeInHierarchy()) << path;
    target->gameObject().GetComponent<engine::Button>()->Press();
    run.RunFrame();
  }
  engine::GameObject& Object(const std::string& path) {
    engine::Transform* target = engine::FindObject("Screens")->transform().Find(path);
    // An ASSERT cannot be used here, since it returns without a value and this function returns a
    // reference. Callers must pass a path that exists.
    EXPECT_NE(target, nullptr) << path;
    return target->gameObject();
  }
  template <typename T>
  T& Get(const std::string& path) {
    // The component is dereferenced unchecked, so the object at the path must carry a T.
    return *Object(path).GetComponent<T>();
  }
  bool Shown(const char* group) {
    return engine::FindObject("Screens")->transform().Find(group)->gameObject().activeSelf();
  }
};

TEST_F(ScreensContentTest, EveryGroupHasObjectsThatTheSwitchHides) {
  // The groups are listed by hand, so a group added to the switcher has to be added here too.
  const ScreenSwitcher::Group* groups[] = {
      &switcher._menu,        &switcher._intro,       &switcher._gameplay,
      &switcher._pause,       &switcher._result,      &switcher._resultWithoutReward,
      &switcher._rewardChest, &switcher._leaderboard, &switcher._minigame,
      &switcher._dialog,      &switcher._upgrades,    &switcher._settings};
  for (const ScreenSwitcher::Group* group : groups) {
    ASSERT_FALSE(group->empty());
    for (const auto& object : *group) {
      ASSERT_TRUE(object);
      // Belonging to a group is not enough: an object missing from the common list would be left
      // on when another group is shown.
      EXPECT_NE(std::find(switcher._allSwitchableObjects.begin(),
                          switcher._allSwitchableObjects.end(), object),
                switcher._allSwitchableObjects.end())
          << object->name;
    }
  }
}

TEST_F(ScreensContentTest, ThePauseButtonPausesAndResumeReturnsToTheRun) {
  switcher.ShowGameplay();
  run.RunFrame();
  Click("Hud/PauseButton");
  EXPECT_TRUE(RunState::paused);
  EXPECT_EQ(engine::Time::timeScale(), 0);
  EXPECT_TRUE(Shown("Pause"));
  EXPECT_FALSE(Shown("Hud"));
  // The click works although the time scale is 0, because frames go on running during a pause.
  Click("Pause/Panel/ResumeButton");
  EXPECT_FALSE(RunState::paused);
  EXPECT_EQ(engine::Time::timeScale(), 1);
  EXPECT_TRUE(Shown("Hud"));
}

TEST_F(ScreensContentTest, TheResultScreenShowsTheRunAndReplayBooksIt) {
  switcher.ShowGameplay();
  // The record starts at zero, so with 420 booked both the best and the overall view have to read
  // 420.
  run.stats().SetCurrentScore(420);
  EndGameScreen::Instance()->GameOver(false);
  run.RunFrame();
  EXPECT_TRUE(Shown("Result"));
  EXPECT_EQ(engine::FindObject("Screens")
                ->transform()
                .Find("Result/StatsPanel/Score")
                ->gameObject()
                .GetComponent<engine::Text>()
                ->text,
            "420");
  // The record's views show it with this run booked, as the reward panel does.
  for (const char* view :
       {"Result/StatsPanel/BestResult/Value", "Result/StatsPanel/OverallResult/Value"})
    EXPECT_EQ(engine::FindObject("Screens")
                  ->transform()
                  .Find(view)
                  ->gameObject()
                  .GetComponent<engine::Text>()
                  ->text,
              "420")
        << view;
  Click("Result/RewardPanel/GetRewardButton");  // 420 reaches the first chest
  EXPECT_TRUE(Shown("RewardChest"));
  // Back has to lead to the result screen, or the next click would find its replay button hidden.
  Click("RewardChest/BackButton");
  Click("Result/ReplayButton");
  // The score is booked before it is cleared for the new run: the best takes the 420 and the
  // current score returns to 0.
  EXPECT_EQ(run.stats().BestResult(), 420);
  EXPECT_EQ(run.stats().CurrentScore(), 0);
}

TEST_F(ScreensContentTest, TheScorePopupFloatsWithItsText) {
  PopupManager::Instance()->Emmit({1, 1, 0}, "+25");
  engine::Transform& popups = engine::FindObject("Popups")->transform();
  ASSERT_EQ(popups.childCount(), 1);
  engine::GameObject& popup = popups.GetChild(0)->gameObject();
  EXPECT_EQ(popup.GetComponentInChildren<engine::WorldText>()->text, "+25");
  run.RunFrames(30);
  // The popup started at height 1, so anything above that shows it has risen in these 30 frames.
  EXPECT_GT(popup.transform().position().y, 1);
}

TEST_F(ScreensContentTest, EveryMenuButtonOpensItsScreenAndBackReturnsToTheMenu) {
  const std::pair<const char*, const char*> cases[] = {{"Menu/UpgradesButton", "Upgrades"},
                                                       {"Menu/SettingsButton", "Settings"},
                                                       {"Menu/LeaderboardButton", "Leaderboard"}};
  for (auto [button, group] : cases) {
    // Each pass opens the menu afresh, so one button's case does not rest on how the last one
    // ended.
    switcher.ShowMenu();
    run.RunFrame();
    Click(button);
    EXPECT_TRUE(Shown(group)) << button;
    EXPECT_FALSE(Shown("Menu")) << button;
    // The group's name doubles as the start of the path, for example "Upgrades" gives
    // "Upgrades/BackButton". The temporary string lives until Click returns, so its c_str() stays
    // valid for the call.
    Click((std::string(group) + "/BackButton").c_str());
    EXPECT_TRUE(Shown("Menu")) << button;
  }
}

TEST_F(ScreensContentTest, TheUpgradeScreenSpendsStarsOnTheClickedUpgrade) {
  switcher.ShowMenu();
  run.RunFrame();
  Click("Menu/UpgradesButton");
  ASSERT_EQ(run.stats().stars, 2);
  EXPECT_EQ(Get<engine::Text>("Upgrades/Stars").text, "2");
  // The purchase takes both stars, 2 down to 0, and raises the fight multiplier to 2. With nothing
  // left, the other upgrade's buy button must then refuse presses.
  Click("Upgrades/UpgradeScreen/Upgrade1/BuyButton");
  EXPECT_EQ(run.stats().stars, 0);
  EXPECT_EQ(run.stats().FightMultiplyer(), 2);
  EXPECT_EQ(Get<engine::Text>("Upgrades/Stars").text, "0");
  EXPECT_EQ(Get<engine::Text>("Upgrades/UpgradeScreen/Upgrade1/Name").text, "Кулаки 2 ур.");
  EXPECT_FALSE(Get<engine::Button>("Upgrades/UpgradeScreen/Upgrade0/BuyButton").interactable);
}

TEST_F(ScreensContentTest, TheSettingsSwitchesSlidersAndHandAreStored) {
  // The switches act on these two managers, so both are created before the settings screen is
  // opened.
  auto& audio = engine::CreateObject("Audio").AddComponent<AudioManager>();
  engine::CreateObject("Vibration").AddComponent<Vibration>();
  switcher.ShowMenu();
  run.RunFrame();
  Click("Menu/SettingsButton");
  EXPECT_FALSE(Object("Settings/SettingsScreen/SoundOff").activeSelf());
  // A button stands for the present state and a click turns it over: SoundOn is shown while sound
  // is on and switches it off, after which SoundOff takes its place.
  Click("Settings/SettingsScreen/SoundOn");
  EXPECT_EQ(engine::AudioListener::volume, 0);
  // The fallback is 1, so a value that was never stored reads as on and fails the check. The
  // vibration key below is read the same way.
  EXPECT_EQ(engine::Prefs::GetInt(AudioManager::kSoundOnKey, 1), 0);
  EXPECT_EQ(audio._soundSettingsButtons.size(), 2u);
  Click("Settings/SettingsScreen/SoundOff");
  EXPECT_EQ(engine::AudioListener::volume, 1);
  Click("Settings/SettingsScreen/VibrationOn");
  EXPECT_FALSE(engine::Haptics::IsEnabled());
  EXPECT_EQ(engine::Prefs::GetInt(Vibration::kVibrationOnKey, 1), 0);
  Get<engine::Slider>("Settings/SettingsScreen/MusicVolume").SetValue(0.3f);
  Get<engine::Slider>("Settings/SettingsScreen/EffectsVolume").SetValue(0.6f);
  EXPECT_FLOAT_EQ(AudioManager::MusicVolume(), 0.3f);
  EXPECT_FLOAT_EQ(AudioManager::EffectsVolume(), 0.6f);
  Click("Settings/SettingsScreen/Hand/LeftHand");
  EXPECT_EQ(engine::Prefs::GetString("HandControlOrientation"), "Left");
  EXPECT_TRUE(Object("Settings/SettingsScreen/Hand/LeftMark").activeSelf());
  // Turns vibration on again and then resets the haptics, whose state is static and would reach
  // later tests.
  Click("Settings/SettingsScreen/VibrationOff");
  engine::Haptics::Reset();
}

// A score won on the top lane rises towards the HUD's top-left counters and stops under them.
TEST_F(ScreensContentTest, AScorePopupStaysUnderTheHud) {
  switcher.ShowGameplay();
  run.RunFrame();
  // Starts at the full screen height and takes the lowest bottom edge of the three counters, so
  // the popup has to stay below all of them.
  float hudBottom = run.backend().ScreenSize().y;
  for (const char* counter : {"Hud/Score", "Hud/Distance", "Hud/LostMoney"})
    hudBottom = std::min(hudBottom, engine::FindObject("Screens")
                                        ->transform()
                                        .Find(counter)
                                        ->gameObject()
                                        .GetComponent<engine::RectTransform>()
                                        ->screenRect()
                                        .y);
  // The counters are measured in screen pixels and the popup in world units, so the edge is
  // converted before comparing. Only y is used, which is why x can be 0.
  const float hudBottomInWorld = engine::Camera::main()->ScreenToWorldPoint({0, hudBottom, 0}).y;
  PopupManager::Instance()->Emmit({-5, 1.5f, 0}, "+25");
  engine::GameObject& popup = engine::FindObject("Popups")->transform().GetChild(0)->gameObject();
  const auto& label = *popup.GetComponentInChildren<engine::WorldText>();
  // label refers into the popup, so the check needs the popup to exist still after these 4.5
  // seconds.
  run.RunSeconds(4.5f);
  // The position is taken as the middle of the text, so half the font size is added to get its top
  // edge.
  EXPECT_LT(label.transform().position().y + label.fontSize / 2, hudBottomInWorld);
}

// Each way a run ends is told in the result screen's words.
TEST(ScreensContentEnd, TheResultScreenSaysWhyTheRunEnded) {
  // end brings about one way of losing, through the hero's values or the end screen's calls, and
  // reason is the exact text expected for it.
  struct Case {
    const char* reason;
    std::function<void(VornController&, EndGameScreen&)> end;
  };
  const Case cases[] = {
      {"Фургон оторвался от погони",
       [](VornController& hero, auto&) { hero.Progress.SetState(0); }},
      {"Упущено слишком много монет",
       [](VornController& hero, auto&) {
         // The limit is read from the settings and not written out, so the case still ends the run
         // when the limit is tuned. The cast is there because the counter takes whole coins.
         hero.LostMoney.SetState(static_cast<int>(GameResources::GetSettings().MoneyLostPerLoop));
       }},
      {"Ворн разбился о препятствие",
       [](auto&, EndGameScreen& end) {
         // Two calls end this run, the fall's start and its end, and the second must not replace
         // the reason given by the first.
         end.GameOverThroughAnimation(false);
         end.GameOver(false);  // the fall's end
       }},
      {"Грабитель выиграл схватку", [](auto&, EndGameScreen& end) { end.MinigameFinished(false); }},
  };
  for (const Case& c : cases) {
    testing_support::RunFixture run{{.addToScene = AddScreens, .addPersistent = AddGameManager}};
    ScreenSwitcher::Instance()->ShowGameplay();
    run.RunFrame();
    c.end(run.hero(), *EndGameScreen::Instance());
    // All cases wait this long, though only the escape needs it, so a single check serves them
    // all.
    run.RunSeconds(EndGameScreen::kVanEscapeSeconds);  // the van drives off first
    ASSERT_TRUE(EndGameScreen::Instance()->hasGameFinished()) << c.reason;
    // The result has a variant with the reward and one without, and both must carry the reason,
    // whichever of them is on screen.
    for (const char* label : {"Result/Reason", "ResultWithoutReward/Reason"})
      EXPECT_EQ(engine::FindObject("Screens")
                    ->transform()
                    .Find(label)
                    ->gameObject()
                    .GetComponent<engine::Text>()
                    ->text,
                c.reason)
          << label;
  }
}

}  // namespace
