/*
 * Checks a car that fades in and out as the hero nears the end of a distance loop. The hero's
 * DistanceProgress decides whether it flashes, and passing frames move the fade along. Every
 * change must reach the child sprite too, touch alpha alone, and end fully opaque once the next
 * loop begins or the component is disabled.
 */
#include "game/run/track/CarFlashing.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "game/base/GameResources.h"
#include "game/base/Settings.h"
#include "tests/support/TrackFixture.h"

namespace {

// A car of two sprites (body and a child), flashing with the hero's distance.
struct Car {
  VornController& hero = testing_support::AddIdleHero();
  engine::GameObject& object = engine::CreateObject("Car");
  engine::SpriteRenderer& body = object.AddComponent<engine::SpriteRenderer>();
  engine::SpriteRenderer& window =
      engine::CreateObject("Window", &object.transform()).AddComponent<engine::SpriteRenderer>();
  CarFlashing& flashing = object.AddComponent<CarFlashing>();
  float runDistance = static_cast<float>(GameResources::GetSettings().RunDistance);

  // A tint other than white makes it visible if the flashing overwrites more than alpha.
  Car() { window.color = {0.2f, 0.4f, 0.6f, 1}; }
  // The hero's distance grows by a little each frame, as while running.
  void RunAt(engine::Application& app, float fractionOfLoop, int frames) {
    for (int i = 0; i < frames; ++i) {
      app.RunFrame();
      hero.DistanceProgress.SetState(runDistance * fractionOfLoop + 0.01f * i);
    }
  }
};

TEST(CarFlashing, FadesInAndOutNearTheFightAndKeepsItsColours) {
  engine::Application app;
  Car car;
  // Alpha climbs from 0 to 1 in about 30 frames and falls back in the next 30. So 15 frames give
  // 0.5, 30 give 1, and 55 leave about 1 - 25/30 = 0.17.
  car.RunAt(app, 0.95f, 15);  // a quarter of the two-half-cycle flash
  EXPECT_NEAR(car.body.color.a, 0.5f, 0.05f);
  car.RunAt(app, 0.95f, 15);
  EXPECT_NEAR(car.body.color.a, 1, 0.05f);
  car.RunAt(app, 0.96f, 25);
  EXPECT_LT(car.body.color.a, 0.25f);
  EXPECT_EQ(car.window.color.a, car.body.color.a);
  EXPECT_EQ(car.window.color.r, 0.2f);
}

TEST(CarFlashing, StaysOpaqueEarlierInTheLoopAndInTheNextOne) {
  engine::Application app;
  Car car;
  car.RunAt(app, 0.5f, 20);
  EXPECT_EQ(car.body.color.a, 1);
  car.RunAt(app, 0.95f, 20);
  ASSERT_LT(car.body.color.a, 1);
  car.RunAt(app, 1.05f, 2);  // the next loop has begun
  EXPECT_EQ(car.body.color.a, 1);
}

TEST(CarFlashing, DisablingRestoresFullOpacity) {
  engine::Application app;
  Car car;
  car.RunAt(app, 0.95f, 10);
  ASSERT_LT(car.window.color.a, 1);
  car.flashing.SetEnabled(false);
  EXPECT_EQ(car.window.color.a, 1);
  EXPECT_EQ(car.body.color.a, 1);
}

}  // namespace
