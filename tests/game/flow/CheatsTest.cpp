/*
 * Checks the cheat panel: a setting decides its visibility, clearing progress resets the rewards,
 * and an unknown location is reported. The fixture supplies the screens, and the panel is handed
 * to the cheats component before any test body runs.
 */
#include "game/flow/Cheats.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Prefs.h"
#include "tests/support/ScreensFixture.h"

namespace {

struct CheatsTest : testing::Test {
  testing_support::ScreensFixture screens;
  engine::GameObject& panel = engine::CreateObject("CheatPanel");
  Cheats& cheats = engine::CreateObject("Cheats").AddComponent<Cheats>();

  CheatsTest() { cheats._cheatObjects = {&panel}; }
};

TEST_F(CheatsTest, TheSettingHidesOrShowsThePanel) {
  for (bool disabled : {true, false}) {
    screens.settings().IsCheatsDisabled = disabled;
    // Calling the start step directly lets one component be tried with both values of the setting.
    cheats.OnStart();
    EXPECT_EQ(panel.activeSelf(), !disabled);
  }
}

TEST_F(CheatsTest, ClearingProgressEmptiesTheRewardPanel) {
  engine::Prefs::SetInt(RewardScreen::kBestScoreKey, 400);
  engine::Prefs::SetInt(RewardScreen::kChestsOpenedKey, 2);
  screens.app().RunFrame();
  cheats.ClearProgress();
  EXPECT_EQ(screens.rewards().bestScore(), 0);
  EXPECT_EQ(screens.rewards().chestsOpened(), 0);
  // The stored preference is checked as well as the panel, since a leftover value of 400 could
  // return on a later start.
  EXPECT_EQ(engine::Prefs::GetInt(RewardScreen::kBestScoreKey), 0);
}

TEST_F(CheatsTest, AnUnknownLocationIsRefused) {
  engine::LogCapture log;
  cheats.SetLocation(3);
  // The refusal is seen through the log message, which names the rejected number.
  EXPECT_TRUE(log.Contains("Cheats: there is no location 3"));
}

}  // namespace
