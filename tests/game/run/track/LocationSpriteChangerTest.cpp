/*
 * Checks that an object picks its sprite by the location in force when it starts and keeps it
 * afterwards. The fixture supplies a Level to set the location and builds an object whose changer
 * points at its own renderer; tests fill the list of sprites before the first frame, since the
 * choice is made then.
 */
#include "game/run/track/LocationSpriteChanger.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "tests/support/TrackFixture.h"
#include "game/run/track/Level.h"

namespace {

std::shared_ptr<const engine::Sprite> Shape(engine::Color color) {
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->color = color;
  return sprite;
}

// Members are built in this order and destroyed in reverse, so the application exists before the
// Level and outlives it.
struct ChangerCase : testing::Test {
  testing_support::TrackContent content;
  engine::Application app;
  Level& level = engine::CreateObject("Level").AddComponent<Level>();
  std::shared_ptr<const engine::Sprite> original = Shape({1, 1, 1, 1});

  LocationSpriteChanger& AddChanger() {
    engine::GameObject& object = engine::CreateObject("Crane");
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer.sprite = original;
    auto& changer = object.AddComponent<LocationSpriteChanger>();
    changer._spriteRendererToChange = &renderer;
    return changer;
  }
  const engine::Sprite* Shown(const LocationSpriteChanger& changer) const {
    return changer._spriteRendererToChange->sprite.get();
  }
};

TEST_F(ChangerCase, TakesTheLastSpriteOfTheCurrentLocationWhenItStarts) {
  level.SetLevel(1, LocationType::Harbor);
  const auto center = Shape({1, 0, 0, 1}), docks = Shape({0, 0, 1, 1}),
             cranes = Shape({0, 1, 0, 1});
  LocationSpriteChanger& changer = AddChanger();
  // Harbor is listed three times: docks is overridden by cranes, and the empty entry after them is
  // skipped, so cranes wins.
  changer._locationSprites = {{LocationType::Center, center},
                              {LocationType::Harbor, docks},
                              {LocationType::Harbor, cranes},
                              {LocationType::Harbor, nullptr}};
  app.RunFrame();
  EXPECT_EQ(Shown(changer), cranes.get());
  // A later change of location leaves a running object as it is.
  level.SetLevel(2, LocationType::Center);
  app.RunFrame();
  EXPECT_EQ(Shown(changer), cranes.get());
}

TEST_F(ChangerCase, EmptyEntriesLeaveTheSpriteAlone) {
  LocationSpriteChanger& changer = AddChanger();
  // A new changer already has three entries, and none has been given a sprite here.
  ASSERT_EQ(changer._locationSprites.size(), 3u);
  app.RunFrame();
  EXPECT_EQ(Shown(changer), original.get());
}

}  // namespace
