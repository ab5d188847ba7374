/*
 * Checks how the magnet around the hero draws bonuses in and what the hero gets for them. An
 * enabled collector moves bonuses within its distance towards him a little each frame. What
 * follows depends on who touches the bonus first: the hero's own collider pays the score, while
 * the magnet alone just starts the effect.
 */
#include "game/run/track/BonusCollector.h"

#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "tests/support/BonusFixture.h"
#include "tests/support/RunFixture.h"
#include "game/run/track/Command.h"

namespace {

using testing_support::HeroPosition;
using testing_support::SpawnBonus;

struct Magnet : testing::Test {
  testing_support::RunFixture run;
  VornController& hero = run.hero();
  // The 4 is the reach of the magnet; the tests place bonuses at 3 and 4.5 to fall on either side
  // of it.
  BonusCollector& collector = testing_support::AddBonusCollector(hero, 4);

  // With distance progress and input off, the hero stays put and the score changes through bonuses
  // alone.
  Magnet() {
    hero.CanDistanceProgressIncrease = false;
    hero.IsInputWorking = false;
    testing_support::UseTextPopups();
  }
  float DistanceToHero(const Bonus& bonus) const {
    return (bonus.transform().position().xy() - HeroPosition()).Length();
  }
};

TEST_F(Magnet, PullsInOnlyTheBonusesWithinItsDistanceWhileOn) {
  Bonus& near = SpawnBonus("Prefabs/Bonuses/Rage", HeroPosition() + engine::Vec2{3, 0});
  Bonus& far = SpawnBonus("Prefabs/Bonuses/Rage", HeroPosition() + engine::Vec2{0, 4.5f});
  run.RunFrames(3);
  EXPECT_NEAR(DistanceToHero(near), 3, 1e-4) << "off before the first shawarma run";

  collector.SetEnabled(true);
  run.RunFrames(3);
  // Three frames of pull at 1/60 s each, taken off the starting 3 units.
  EXPECT_NEAR(DistanceToHero(near), 3 - 3 * BonusCollector::kPullSpeed / 60, 1e-3);
  EXPECT_NEAR(DistanceToHero(far), 4.5f, 1e-4);
}

TEST_F(Magnet, APulledBonusThatTouchesTheHeroIsPickedUpAndPaid) {
  collector.SetEnabled(true);
  const int before = run.stats().CurrentScore();
  SpawnBonus("Prefabs/Bonuses/Money", HeroPosition() + engine::Vec2{3, 0});
  run.RunSeconds(0.5f);
  EXPECT_EQ(run.stats().CurrentScore() - before, 25);
  EXPECT_EQ(hero.LostMoney.State(), 0);
}

// Without the hero's collider in the way, only the magnet can take it: no score, no popup,
// and the money counts as missed.
TEST_F(Magnet, ABonusTakenByTheMagnetAloneStartsItsEffectButPaysNothing) {
  hero.Collider()->SetEnabled(false);
  collector.SetEnabled(true);
  const int before = run.stats().CurrentScore();
  Bonus& rage = SpawnBonus("Prefabs/Bonuses/Rage", HeroPosition() + engine::Vec2{2, 0});
  // The bonus is destroyed on the way, so the test keeps a Ref, which then reads as null, and does
  // not touch the plain reference again.
  const engine::Ref<Bonus> rageRef = &rage;
  SpawnBonus("Prefabs/Bonuses/Money", HeroPosition() + engine::Vec2{-2, 0});
  run.RunSeconds(0.5f);
  EXPECT_EQ(rageRef.Get(), nullptr);
  ASSERT_FALSE(hero.currentCombos.empty());
  EXPECT_EQ(hero.currentCombos[0]->asset->Command, BonusCommand::Rage);
  EXPECT_EQ(run.stats().CurrentScore(), before);
  EXPECT_TRUE(testing_support::PopupTexts().empty());
  EXPECT_EQ(hero.LostMoney.State(), 1);
}

}  // namespace
