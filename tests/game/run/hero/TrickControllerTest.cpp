/*
 * Calls the trick controller directly, without animations, and checks what each call does to the
 * hero's colliders, speed and trick flag. Start and stop calls come in pairs, and a stop has to
 * restore the state that fits the moment: the normal speed, or the bonus speed if that bonus is
 * still running.
 */
#include "game/run/hero/TrickController.h"

#include <gtest/gtest.h>

#include "tests/support/RunFixture.h"

namespace {

struct TrickControllerTest : testing::Test {
  testing_support::RunFixture run;
  VornController& hero = run.hero();
  TrickController& tricks = *TrickController::Instance();

  void ExpectColliders(bool body, bool score) {
    EXPECT_EQ(hero.Collider()->enabled(), body);
    EXPECT_EQ(hero.ScoreCollider()->enabled(), score);
  }
};

TEST_F(TrickControllerTest, ATrickSwapsTheCollidersAndSpeedsUpUntilItStops) {
  ExpectColliders(true, false);
  tricks.StartTrick();
  EXPECT_TRUE(hero.isTrick);
  EXPECT_TRUE(hero.SpeedUp.State());
  ExpectColliders(false, true);
  // A value other than 1, so that the reset done by StopTrick can be seen.
  hero.SpeedMultiplyer = 1.5f;
  tricks.StopTrick();
  EXPECT_FALSE(hero.isTrick);
  EXPECT_FALSE(hero.SpeedUp.State());
  EXPECT_FLOAT_EQ(hero.SpeedMultiplyer, 1);
  ExpectColliders(true, false);
  // The whole trick gives two haptic impacts, the light one before the medium one.
  EXPECT_EQ(run.haptics().Played(),
            (std::vector{engine::HapticType::LightImpact, engine::HapticType::MediumImpact}));
}

TEST_F(TrickControllerTest, ATrickEndingDuringTheSpeedBonusKeepsTheShawarmaSpeed) {
  // These two states stand for a running speed bonus; no command is collected here.
  hero.isFlashing = true;
  hero.SpeedUp.SetState(true);
  tricks.StartTrick();
  // With 0 in place, the bonus speed checked below can only have been written by StopTrick.
  hero.SpeedMultiplyer = 0;
  tricks.StopTrick();
  EXPECT_FLOAT_EQ(hero.SpeedMultiplyer, run.settings().ShawarmaSpeedMultipier);
  EXPECT_TRUE(hero.SpeedUp.State());
}

TEST_F(TrickControllerTest, AFakeJumpLeavesSpeedUpAlone) {
  tricks.StartFakeJump();
  EXPECT_TRUE(hero.isTrick);
  EXPECT_FALSE(hero.SpeedUp.State());
  ExpectColliders(false, true);
  tricks.StopFakeJump();
  EXPECT_FALSE(hero.isTrick);
  ExpectColliders(true, false);
}

TEST_F(TrickControllerTest, SwitchOnColliderLeavesTheBodyColliderOff) {
  // The body collider is on beforehand, so this call turns it off. MakeMortal brings back the
  // normal pair, body on and score off.
  tricks.SwitchOnCollider();
  EXPECT_FALSE(hero.Collider()->enabled());
  tricks.MakeMortal();
  ExpectColliders(true, false);
}

}  // namespace
