/*
 * Checks that one switch turns the scene's particle systems off and on together, and that a system
 * destroyed in the meantime does no harm.
 */
#include "game/run/hero/MoneyParticles.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "tests/support/RunFixture.h"

namespace {

TEST(MoneyParticlesTest, SwitchesEveryParticleSystemOfTheSceneAndSkipsDestroyedOnes) {
  testing_support::RunFixture run;
  auto& kept = engine::CreateObject("Sparkles").AddComponent<engine::ParticleSystem>();
  auto& gone = engine::CreateObject("Coins").AddComponent<engine::ParticleSystem>();
  // Added last, because the component has already gathered the existing systems when AddComponent
  // returns.
  auto& money = engine::CreateObject("MoneyParticles").AddComponent<MoneyParticles>();
  ASSERT_EQ(money._particles.size(), 2u);
  engine::Destroy(gone.gameObject());
  run.RunFrame();
  money.Switch(false);
  EXPECT_FALSE(kept.isPlaying());
  money.Switch(true);
  EXPECT_TRUE(kept.isPlaying());
}

}  // namespace
