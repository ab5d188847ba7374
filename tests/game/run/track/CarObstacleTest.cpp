/*
 * Ties a car's engine sound to its scrolling: silent while the car is parked, playing once it
 * moves.
 */
#include "game/run/track/CarObstacle.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/World.h"
#include "tests/support/TrackFixture.h"

namespace {

TEST(CarObstacle, TheEngineSoundStartsWithTheCarsScrolling) {
  engine::Application app;
  testing_support::AddIdleHero();
  engine::GameObject& car = engine::CreateObject("Car");
  auto& sound = car.AddComponent<engine::AudioSource>();
  // An empty clip with a set length is enough for the source to play, so no sound file is needed.
  sound.clip = std::make_shared<engine::AudioClip>();
  sound.clip->length = 2;
  sound.loop = true;
  auto& paralax = car.AddComponent<Paralax>();
  paralax._isMovingAfterTrigger = true;  // parked until it comes into view
  car.AddComponent<CarObstacle>();
  app.RunFrame();
  EXPECT_FALSE(sound.isPlaying()) << "stopped while parked, whatever the source's own start";
  paralax._isMovingAfterTrigger = false;
  // Two frames leave room for the sound to start one frame after the scrolling.
  app.RunFrame();
  app.RunFrame();
  EXPECT_TRUE(sound.isPlaying());
}

}  // namespace
