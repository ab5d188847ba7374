/*
 * Checks how an object's height on the road becomes its renderer's sorting order, which is
 * recomputed as frames run. The expected numbers follow 10 - 3 * y plus both offsets, cut to an
 * integer, so a lower object gets a higher order. The height comes from the object itself, or from
 * its ground object when one is set.
 */
#include "game/run/track/RoadLayerObject.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"

namespace {

TEST(RoadLayerObject, LowerObjectsAreDrawnInFront) {
  struct Case {
    float y;
    int offset, aditionalOffset;
    // For example y 0.5 gives 10 - 1.5 = 8.5, cut to 8; offsets 2 and 3 raise that to 13.
    int expected;
  } cases[] = {
      {0.5f, 0, 0, 8}, {-1, 0, 0, 13},   {3.5f, 0, 0, 0},  // 10 - 10.5 truncates towards zero
      {4, 0, 0, -2},   {0.5f, 2, 3, 13},
  };
  for (const Case& c : cases) {
    // A new application per case keeps the cars of earlier cases out of the frame.
    engine::Application app;
    engine::GameObject& object = engine::CreateObject("Car");
    object.transform().SetLocalPosition({0, c.y, 0});
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    auto& layer = object.AddComponent<RoadLayerObject>();
    layer.offset = c.offset;
    layer.aditionalOffset = c.aditionalOffset;
    app.RunFrame();
    EXPECT_EQ(renderer.sortingOrder, c.expected) << "y " << c.y;
  }
}

TEST(RoadLayerObject, FollowsTheObjectAsItMoves) {
  engine::Application app;
  engine::GameObject& object = engine::CreateObject("Hero");
  auto& renderer = object.AddComponent<engine::SpriteRenderer>();
  object.AddComponent<RoadLayerObject>();
  app.RunFrame();
  EXPECT_EQ(renderer.sortingOrder, 10);
  object.transform().SetLocalPosition({0, -2, 0});
  app.RunFrame();
  EXPECT_EQ(renderer.sortingOrder, 16);
}

TEST(RoadLayerObject, AJumpSortsByTheGroundItLeft) {
  engine::Application app;
  engine::GameObject& feet = engine::CreateObject("Hero");
  feet.transform().SetLocalPosition({0, -1, 0});
  engine::GameObject& view = engine::CreateObject("View");
  view.transform().SetParent(&feet.transform());
  auto& renderer = view.AddComponent<engine::SpriteRenderer>();
  auto& layer = view.AddComponent<RoadLayerObject>();
  layer.ground = &feet;
  view.transform().SetLocalPosition({0, 2, 0});  // mid-air, above a barrel at the feet's height
  // The view's world height is -1 + 2 = 1. With the ground set, the feet's -1 counts and gives 13;
  // without it, the view's own 1 gives 10 - 3 = 7.
  app.RunFrame();
  EXPECT_EQ(renderer.sortingOrder, 13);
  layer.ground = nullptr;
  app.RunFrame();
  EXPECT_EQ(renderer.sortingOrder, 7);
}

}  // namespace
