#include "game/run/track/CommandStrongman.h"

#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "tests/support/RunFixture.h"

namespace {

struct Rage : testing::Test {
  testing_support::RunFixture run;
  VornController& hero = run.hero();
  engine::Transform& sprite = hero.VornSprite()->transform();

  Command& Running(BonusCommand type) {
    for (const auto& cmd : hero.currentCombos)
      if (cmd->asset->Command == type) return *cmd;
    throw std::logic_error("no such command running");
  }
};

TEST_F(Rage, GrowsTheHerosSpriteByItsFactorAndSetsItBackToOne) {
  sprite.SetLocalScale({0.8f, 0.8f, 1});
  hero.CollectBonus(BonusCommand::Rage, nullptr);
  const float factor = static_cast<CommandStrongman&>(Running(BonusCommand::Rage)).multiplyer;
  EXPECT_GT(factor, 1);
  EXPECT_NEAR(sprite.localScale().x, 0.8f * factor, 1e-5);
  EXPECT_NEAR(sprite.localScale().y, 0.8f * factor, 1e-5);
  EXPECT_FALSE(hero.CanCrash);

  run.RunSeconds(Running(BonusCommand::Rage).Duration + 0.1f);
  EXPECT_EQ(sprite.localScale(), (engine::Vec3{1, 1, 1}));
  EXPECT_TRUE(hero.CanCrash);
  EXPECT_TRUE(hero.currentCombos.empty());
}

// The rage keeps the hero from crashing by itself; once a shawarma run that overlapped it ends,
// he can crash again, and the crash ends the rage when its asset says so.
TEST_F(Rage, ACrashEndsItWhenItsAssetSaysSo) {
  hero.CollectBonus(BonusCommand::Rage, nullptr);
  ASSERT_TRUE(Running(BonusCommand::Rage).UndoOnCrash);
  hero.CollectBonus(BonusCommand::Speed, nullptr);
  Running(BonusCommand::Speed).Undo();
  ASSERT_TRUE(hero.CanCrash);

  hero.Crash(0.5f);
  EXPECT_TRUE(hero.currentCombos.empty());
  EXPECT_EQ(sprite.localScale(), (engine::Vec3{1, 1, 1}));
}

}  // namespace
