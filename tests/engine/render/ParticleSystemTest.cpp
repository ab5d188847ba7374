/*
 * Runs a real application frame by frame and checks what a particle system holds after a given
 * time. Emitter builds a system whose particles start at rest and live half a second, and
 * RunSeconds turns a time span into frames. The tests then read the live particles or the render
 * system's draw list. The application has to exist first, because objects are created in its
 * active scene.
 */
#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"

namespace {

engine::ParticleSystem& Emitter(float rate) {
  auto& system = engine::CreateObject("sparks").AddComponent<engine::ParticleSystem>();
  system.emissionRate = rate;
  system.lifetime = 0.5f;
  system.startSpeed = 0;
  return system;
}

// Counts frames at 60 per second and rounds to the nearest whole one, so 0.25 s is 15 frames and
// 0.1 s is 6. Adding 0.5 before the cast keeps a product just under a whole number from losing a
// frame.
void RunSeconds(engine::Application& app, float seconds) {
  for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) app.RunFrame();
}

TEST(ParticleSystem, EmitsAtItsRateAndParticlesDieAtTheirLifetime) {
  engine::Application app;
  engine::ParticleSystem& system = Emitter(20);
  EXPECT_TRUE(system.isPlaying());  // plays on awake
  RunSeconds(app, 0.25f);
  EXPECT_EQ(system.particles().size(), 5u);
  RunSeconds(app, 1);
  // Steady state: rate x lifetime.
  EXPECT_NEAR(static_cast<float>(system.particles().size()), 10, 1);
  EXPECT_EQ(engine::RenderSystem::Current().drawList().world.size(), system.particles().size());
}

TEST(ParticleSystem, StopLetsTheLastParticlesLiveOut) {
  engine::Application app;
  engine::ParticleSystem& system = Emitter(20);
  RunSeconds(app, 0.25f);
  system.Stop();
  EXPECT_FALSE(system.isPlaying());
  RunSeconds(app, 0.1f);
  // The oldest particle is at most 0.35 s old here, short of the 0.5 s lifetime, so all five
  // remain.
  EXPECT_EQ(system.particles().size(), 5u);
  RunSeconds(app, 0.5f);
  EXPECT_TRUE(system.particles().empty());
  system.Play();
  RunSeconds(app, 0.25f);
  EXPECT_EQ(system.particles().size(), 5u);
}

TEST(ParticleSystem, NothingMovesWhileTimeIsPaused) {
  engine::Application app;
  engine::ParticleSystem& system = Emitter(20);
  RunSeconds(app, 0.25f);
  engine::Time::SetTimeScale(0);
  const size_t count = system.particles().size();
  const engine::Vec2 position = system.particles().front().position;
  RunSeconds(app, 1);
  EXPECT_EQ(system.particles().size(), count);
  EXPECT_EQ(system.particles().front().position, position);
}

TEST(ParticleSystem, ParticlesFlyFallAndFade) {
  engine::Application app;
  engine::ParticleSystem& system = Emitter(0);
  system.transform().SetLocalPosition({1, 2, 0});
  system.startSpeed = 3;
  system.spread = 0;  // straight up
  system.gravity = {0, -6};
  system.lifetime = 2;
  system.startColor = {1, 1, 1, 1};
  system.endColor = {1, 1, 1, 0};
  system.Emit(1);
  RunSeconds(app, 0.5f);
  const engine::Particle& p = system.particles().at(0);
  EXPECT_NEAR(p.position.x, 1, 1e-4f);
  // Up at 3 units/s, slowed by 6 units/s^2 for half a second (explicit Euler, 30 steps).
  EXPECT_NEAR(p.velocity.y, 0, 1e-3f);
  // The exact path gives 3 * 0.5 - 6 * 0.25 / 2 = 0.75. Thirty Euler steps land 0.025 above or
  // below that, depending on whether position or velocity is stepped first, and the tolerance
  // covers both.
  EXPECT_NEAR(p.position.y, 2 + 0.75f, 0.06f);
  // Half a second is a quarter of the two-second life, so alpha has gone a quarter of the way from
  // 1 to 0.
  EXPECT_NEAR(system.ColorAt(p).a, 0.75f, 1e-3f);
}

TEST(ParticleSystem, DisablingClearsAndStopsAtMaxParticles) {
  engine::Application app;
  engine::ParticleSystem& system = Emitter(1000);
  system.maxParticles = 7;
  RunSeconds(app, 0.1f);
  // At 1000 per second, 0.1 s would give about 100 particles without the cap.
  EXPECT_EQ(system.particles().size(), 7u);
  system.gameObject().SetActive(false);
  EXPECT_TRUE(system.particles().empty());
}

}  // namespace
