/*
 * Checks a hold-to-speed-up button whose image color tells whether the hold is in effect. It
 * lights for the pointer and for the shift key alike, but stays out of the way while a speed bonus
 * runs. The fixture runs one frame before each test body, so the tests begin with a dimmed button.
 */
#include "game/screens/hud/SpeedUpBtn.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "tests/support/RunFixture.h"

namespace {

constexpr engine::Color kDimmed{0.5f, 0.5f, 0.5f, 0.5f};

struct SpeedUpBtnTest : testing::Test {
  // The order of the members matters: hero is taken from run, and the components are added to
  // object.
  testing_support::RunFixture run;
  VornController& hero = run.hero();
  engine::GameObject& object = engine::CreateObject("SpeedUp");
  engine::Image& image = object.AddComponent<engine::Image>();
  SpeedUpBtn& button = object.AddComponent<SpeedUpBtn>();
  SpeedUpBtnTest() { run.RunFrame(); }
};

TEST_F(SpeedUpBtnTest, HoldingSpeedsTheHeroUpAndReleasingStopsIt) {
  EXPECT_EQ(image.color, kDimmed);
  button.OnPointerDown({});
  EXPECT_EQ(image.color, engine::Color::White());
  EXPECT_TRUE(hero.SpeedUp.State());
  EXPECT_FLOAT_EQ(hero.SpeedMultiplyer, 1.5f);
  button.OnPointerUp({});
  EXPECT_EQ(image.color, kDimmed);
  EXPECT_FALSE(hero.SpeedUp.State());
  EXPECT_FLOAT_EQ(hero.SpeedMultiplyer, 1);
}

TEST_F(SpeedUpBtnTest, LightsWhileShiftHoldsTheSpeedUp) {
  run.KeyDown("left shift");
  run.RunFrame();
  EXPECT_TRUE(hero.SpeedUp.State());
  EXPECT_EQ(image.color, engine::Color::White());
  run.KeyUp("left shift");
  run.RunFrame();
  EXPECT_EQ(image.color, kDimmed);
}

TEST_F(SpeedUpBtnTest, DoesNothingDuringASpeedBonusAndDimsWhenACommandEnds) {
  hero.CollectBonus(BonusCommand::Speed, nullptr);
  const float shawarmaSpeed = hero.SpeedMultiplyer;
  // The bonus already holds SpeedUp on, so the press must not light the button and the release
  // must not end a speed-up it did not start.
  button.OnPointerDown({});
  EXPECT_EQ(image.color, kDimmed);
  button.OnPointerUp({});
  EXPECT_TRUE(hero.SpeedUp.State());
  EXPECT_FLOAT_EQ(hero.SpeedMultiplyer, shawarmaSpeed);
  // Lit by hand, so that the dimming below can come only from the end of the command.
  image.color = engine::Color::White();
  hero.UndoAllCombos();
  EXPECT_EQ(image.color, kDimmed);
}

}  // namespace
