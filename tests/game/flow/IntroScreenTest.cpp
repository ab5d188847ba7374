/*
 * Checks how the scene opens, on the menu with the hero standing or straight in the run, and how
 * StartGame() leads from one to the other. RunState::quickIntro makes the choice and is read while
 * the scene is built, so it has to be set before the fixture is created or reloaded. The cases
 * then compare the shown group, hero speed, music, road patterns and time scale.
 */
#include "game/base/RunState.h"
#include "game/flow/IntroScreen.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "tests/support/IntroFixture.h"

namespace {

struct Opening {
  const char* what;
  bool quick;
  const char* group;
  float speedMultiplyer;
  const char* music;
  const char* silent;
  bool patterns;
  bool isMenu;
};

class IntroOpeningTest : public testing::TestWithParam<Opening> {
 protected:
  // The base constructor runs before the test body creates its IntroFixture, so the flag is in
  // place when the scene opens.
  IntroOpeningTest() { RunState::quickIntro = GetParam().quick; }
};

TEST_P(IntroOpeningTest, TheSceneOpensOnTheMenuOrStraightIntoTheRun) {
  const Opening& c = GetParam();
  testing_support::IntroFixture scene;
  EXPECT_EQ(scene.shownGroups(), c.group);
  EXPECT_EQ(scene.hero().SpeedMultiplyer, c.speedMultiplyer);
  EXPECT_EQ(engine::Time::timeScale(), 1);
  EXPECT_TRUE(scene.sound(c.music).isPlaying());
  EXPECT_FALSE(scene.sound(c.silent).isPlaying());
  // The road must be empty behind the menu and hold at least one pattern in a quick restart.
  EXPECT_EQ(scene.patternsOnRoad() > 0, c.patterns);
  EXPECT_EQ(IntroScreen::IsMenu, c.isMenu);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, IntroOpeningTest,
    testing::Values(Opening{"Menu", false, "Menu", 0, "MenuTheme", "MainTheme", false, true},
                    Opening{"QuickRestart", true, "Gameplay", 1, "MainTheme", "MenuTheme", true,
                            false}),
    [](const testing::TestParamInfo<Opening>& param) { return std::string(param.param.what); });

TEST(IntroScreenTest, StartGameStartsTheRunFromTheMenu) {
  testing_support::IntroFixture scene;
  // A leftover score shows that StartGame() resets it: 40 must become 0.
  scene.run().stats().SetCurrentScore(40);
  scene.intro().StartGame();
  EXPECT_EQ(scene.hero().SpeedMultiplyer, 1);
  EXPECT_EQ(scene.run().stats().CurrentScore(), 0);
  EXPECT_EQ(scene.patternsOnRoad(), 1u);
  EXPECT_FALSE(IntroScreen::IsMenu);
  EXPECT_FALSE(scene.intro()._introCutsceneView->activeSelf());
}

// A game left paused through home or replay reloads the scene at time scale 0.
TEST(IntroScreenTest, AReloadedSceneRunsAgainAfterAPausedGameWasLeft) {
  testing_support::IntroFixture scene;
  scene.intro().StartGame();
  for (const bool quick : {true, false}) {
    SCOPED_TRACE(quick ? "replay" : "home");
    // Both passes start from a stopped clock, so time scale 1 afterwards can only come from the
    // reload.
    engine::Time::SetTimeScale(0);
    RunState::quickIntro = quick;
    scene.Reload();
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_EQ(scene.shownGroups(), quick ? "Gameplay" : "Menu");
    EXPECT_EQ(scene.hero().SpeedMultiplyer, quick ? 1 : 0);
    EXPECT_TRUE(scene.sound("MainTheme").isPlaying() == quick);
  }
}

}  // namespace
