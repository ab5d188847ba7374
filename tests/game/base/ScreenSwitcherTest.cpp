/*
 * Checks which screen group is visible after calls on the screen switcher, and which groups it
 * then reports as current and previous. Each test gets a fresh application, a root object that
 * stays dormant until the groups are built beneath it, and the switcher working on them. The tests
 * call the switcher, then compare the names of the shown groups, or the pointers it returns with
 * the addresses of its own members.
 */
#include "game/base/ScreenSwitcher.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "tests/support/ScreenGroups.h"

namespace {

struct ScreenSwitcherTest : testing::Test {
  engine::Application app;
  // Members initialise in declaration order and each one here needs the one above it, so these
  // lines can't be reordered.
  engine::GameObject& root = app.scenes().active().CreateDormant("Screens");
  testing_support::ScreenGroups screens{root};
  ScreenSwitcher& switcher = screens.switcher();

  // The constructor body runs after the members exist, so the groups are in place when the root
  // wakes.
  ScreenSwitcherTest() { root.Wake(); }
};

TEST_F(ScreenSwitcherTest, EachShowShowsExactlyItsGroup) {
  const std::pair<std::function<void(ScreenSwitcher&)>, const char*> cases[] = {
      {&ScreenSwitcher::ShowMenu, "Menu"},
      {&ScreenSwitcher::ShowIntro, "Intro"},
      {&ScreenSwitcher::ShowGameplay, "Gameplay"},
      {&ScreenSwitcher::ShowPause, "Pause"},
      {&ScreenSwitcher::ShowResult, "Result"},
      {&ScreenSwitcher::ShowResultWithoutReward, "ResultWithoutReward"},
      {&ScreenSwitcher::ShowRewardChest, "RewardChest"},
      {&ScreenSwitcher::ShowLeaderboard, "Leaderboard"},
      {&ScreenSwitcher::ShowMinigame, "Minigame"},
      {&ScreenSwitcher::ShowDialog, "Dialog"}};
  for (const auto& [show, name] : cases) {
    show(switcher);
    EXPECT_EQ(screens.shownGroups(), name);
  }
}

TEST_F(ScreenSwitcherTest, TheGroupShownBeforeBecomesThePreviousOneAlsoWhenShownAgain) {
  switcher.ShowGameplay();
  EXPECT_EQ(switcher.previousScreen(), nullptr);
  switcher.ShowPause();
  EXPECT_EQ(switcher.previousScreen(), &switcher._gameplay);
  switcher.ShowGameplay();
  EXPECT_EQ(switcher.previousScreen(), &switcher._pause);
  // Showing the current group again is not ignored: gameplay becomes its own previous group.
  switcher.ShowGameplay();
  EXPECT_EQ(switcher.previousScreen(), &switcher._gameplay);
}

TEST_F(ScreenSwitcherTest, GoingBackAlternatesBetweenTheLastTwoGroups) {
  switcher.ShowResult();
  switcher.ShowLeaderboard();
  switcher.ShowPreviousScreen();
  EXPECT_EQ(screens.shownGroups(), "Result");
  // Going back records the group it left, which is why a second step back returns to the
  // leaderboard.
  EXPECT_EQ(switcher.previousScreen(), &switcher._leaderboard);
  switcher.ShowPreviousScreen();
  EXPECT_EQ(screens.shownGroups(), "Leaderboard");
}

TEST_F(ScreenSwitcherTest, GoingBackWithNothingBeforeKeepsTheCurrentGroup) {
  switcher.ShowMenu();
  engine::LogCapture log;
  switcher.ShowPreviousScreen();
  EXPECT_EQ(screens.shownGroups(), "Menu");
  EXPECT_EQ(switcher.currentScreen(), &switcher._menu);
  EXPECT_TRUE(log.Contains("ScreenSwitcher: no previous screen to go back to"));
}

TEST_F(ScreenSwitcherTest, SwitchingOffHidesEverythingAndRemembersTheGroups) {
  switcher.ShowGameplay();
  switcher.ShowDialog();
  switcher.SwitchOffAllScreens();
  EXPECT_EQ(screens.shownGroups(), "");
  // Hiding all groups leaves both pointers alone, so current does not mean visible.
  EXPECT_EQ(switcher.currentScreen(), &switcher._dialog);
  EXPECT_EQ(switcher.previousScreen(), &switcher._gameplay);
}

}  // namespace
