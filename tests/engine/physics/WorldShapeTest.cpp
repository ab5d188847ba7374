/*
 * Checks the overlap test for each pairing of boxes and circles, and the bounds of a circle, on
 * plain values without a world.
 */
#include "engine/physics/WorldShape.h"

#include <gtest/gtest.h>

namespace {

using engine::WorldShape;

// Takes the full size, but the shape stores half extents around its centre.
WorldShape Box(float x, float y, float w, float h) {
  return {WorldShape::Kind::Box, {x, y}, {w / 2, h / 2}, 0};
}
WorldShape Circle(float x, float y, float r) {
  return {WorldShape::Kind::Circle, {x, y}, {}, r};
}

TEST(WorldShape, OverlapOfEveryShapePair) {
  struct Case {
    const char* name;
    WorldShape a, b;
    bool overlaps;
  };
  // Touching edges do not count as overlap. Near the corner at (1, 1), a circle at 1.6 is 0.85
  // away, beyond its radius of 0.8, although its bounds overlap the box; at 1.5 it is 0.71 away
  // and overlaps.
  const Case cases[] = {
      {"boxes apart", Box(0, 0, 1, 1), Box(2, 0, 1, 1), false},
      {"boxes sharing area", Box(0, 0, 1, 1), Box(0.9f, 0.9f, 1, 1), true},
      {"boxes touching edges", Box(0, 0, 1, 1), Box(1, 0, 1, 1), false},
      {"box inside box", Box(0, 0, 4, 4), Box(0.5f, 0.5f, 1, 1), true},
      {"circles apart", Circle(0, 0, 1), Circle(2.5f, 0, 1), false},
      {"circles overlapping", Circle(0, 0, 1), Circle(1.5f, 1, 1), true},
      {"circle near a box corner", Box(0, 0, 2, 2), Circle(1.6f, 1.6f, 0.8f), false},
      {"circle over a box corner", Box(0, 0, 2, 2), Circle(1.5f, 1.5f, 0.8f), true},
      {"circle beside a box edge", Box(0, 0, 2, 2), Circle(1.5f, 0, 0.6f), true},
      {"point circle inside a box", Box(0, 0, 2, 2), Circle(0.2f, 0, 0), true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(engine::Overlaps(c.a, c.b), c.overlaps) << c.name;
    // The answer must not depend on the order of the arguments.
    EXPECT_EQ(engine::Overlaps(c.b, c.a), c.overlaps) << c.name << " (swapped)";
  }
}

TEST(WorldShape, BoundsOfACircleEncloseIt) {
  EXPECT_EQ(Circle(1, 2, 0.5f).Bounds(), (engine::Rect{0.5f, 1.5f, 1, 1}));
}

}  // namespace
