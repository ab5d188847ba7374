/*
 * Checks the shawarma run, during which the hero cannot crash, moves faster and has the bonus
 * magnet on. Some tests go through CollectBonus, where the hero counts the effect down and drops
 * it at the end. Others call Process and Undo directly to place a trick exactly before or between
 * them. The speed is shared with tricks, and while a trick is on the effect must leave it alone.
 */
#include "game/run/track/BonusEffects.h"
#include "game/run/track/CommandFlash.h"

#include <gtest/gtest.h>

#include "game/base/GameResources.h"
#include "game/base/Settings.h"
#include "tests/support/BonusFixture.h"
#include "tests/support/RunFixture.h"
#include "game/run/track/Command.h"

namespace {

struct ShawarmaRun : testing::Test {
  testing_support::RunFixture run;
  VornController& hero = run.hero();
  engine::Animator& animator = testing_support::AddShawarmaAnimator(hero);
  BonusCollector& collector = testing_support::AddBonusCollector(hero, 3);

  // These four move together at the start and the end, with CanCrash the opposite of the rest.
  void ExpectRunning(bool running) const {
    EXPECT_EQ(hero.isFlashing, running);
    EXPECT_EQ(hero.CanCrash, !running);
    EXPECT_EQ(collector.enabled(), running);
    EXPECT_EQ(animator.GetBool("IsShawarmaRunning"), running);
  }
};

TEST_F(ShawarmaRun, MakesTheHeroInvulnerableAndFastUntilItEndsOnTime) {
  hero.CollectBonus(BonusCommand::Speed, nullptr);
  ExpectRunning(true);
  EXPECT_EQ(hero.SpeedMultiplyer, GameResources::GetSettings().ShawarmaSpeedMultipier);
  EXPECT_TRUE(hero.SpeedUp.State());

  const float duration = hero.currentCombos.at(0)->Duration;
  // Stops 0.1 s before the end and then goes 0.1 s past it, so a small timing error does not
  // matter.
  run.RunSeconds(duration - 0.1f);
  EXPECT_TRUE(hero.isFlashing);
  run.RunSeconds(0.2f);
  ExpectRunning(false);
  EXPECT_EQ(hero.SpeedMultiplyer, 1);
  EXPECT_FALSE(hero.SpeedUp.State());
  EXPECT_TRUE(hero.currentCombos.empty());
}

TEST_F(ShawarmaRun, EndingDuringATrickLeavesTheTricksSpeedAlone) {
  const auto cmd = BonusEffects::GetCommand(BonusCommand::Speed);
  cmd->Process();
  // The trick begins after the effect has set its own speed. Undo may then not reset the
  // multiplier to 1 or clear SpeedUp.
  hero.isTrick = true;
  hero.SpeedMultiplyer = 0.7f;
  cmd->Undo();
  ExpectRunning(false);
  EXPECT_EQ(hero.SpeedMultiplyer, 0.7f);
  EXPECT_TRUE(hero.SpeedUp.State());
}

TEST_F(ShawarmaRun, StartingDuringATrickKeepsTheTricksSpeed) {
  hero.isTrick = true;
  hero.SpeedMultiplyer = 0.7f;
  const auto cmd = BonusEffects::GetCommand(BonusCommand::Speed);
  cmd->Process();
  ExpectRunning(true);
  EXPECT_EQ(hero.SpeedMultiplyer, 0.7f);
}

TEST_F(ShawarmaRun, ASecondShawarmaRestartsTheCountdownWithoutASecondEffect) {
  int activated = 0;
  hero.OnActivate.Add([&activated](Command&) { ++activated; });
  hero.CollectBonus(BonusCommand::Speed, nullptr);
  run.RunSeconds(2);
  hero.CollectBonus(BonusCommand::Speed, nullptr);
  ASSERT_EQ(hero.currentCombos.size(), 1u);
  // Read before another frame passes, while the refilled countdown still equals the full duration.
  EXPECT_EQ(hero.currentCombos[0]->TimeStay.State(), hero.currentCombos[0]->Duration);
  EXPECT_EQ(activated, 1);
}

}  // namespace
