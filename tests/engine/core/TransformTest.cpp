/*
 * Checks how local and world values convert through a chain of parents, what reparenting keeps,
 * and how children are found by path. Each test creates its application before its objects.
 * Rotations are in degrees and turn +x towards +y, which the expected positions rely on.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"

namespace {

// Rotations go through sines and cosines, so results are compared within 1e-4 rather than exactly.
void ExpectNear(engine::Vec3 a, engine::Vec3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(Transform, WorldAndLocalConvertThroughTheParentChain) {
  engine::Application app;
  engine::Transform& parent = engine::CreateObject("parent").transform();
  parent.SetLocalPosition({10, 0, 1});
  parent.SetLocalRotation(90);
  parent.SetLocalScale({2, 2, 1});
  engine::Transform& child = engine::CreateObject("child", &parent).transform();
  child.SetLocalPosition({1, 0, 0});
  // Scale, then turn, then move: {1, 0, 0} doubles to {2, 0, 0}, turns to {0, 2, 0}, and adding
  // {10, 0, 1} gives {10, 2, 1}.
  ExpectNear(child.position(), {10, 2, 1});
  child.SetPosition({10, 4, 1});
  // The same steps backwards: {10, 4, 1} less the parent's position is {0, 4, 0}, turned back it
  // is {4, 0, 0}, and halved {2, 0, 0}.
  ExpectNear(child.localPosition(), {2, 0, 0});
  ExpectNear(parent.InverseTransformPoint(parent.TransformPoint({3, 4, 0})), {3, 4, 0});
}

TEST(Transform, ReparentingKeepsTheWorldPositionByDefault) {
  engine::Application app;
  engine::Transform& a = engine::CreateObject("a").transform();
  a.SetLocalPosition({5, 5, 0});
  engine::Transform& b = engine::CreateObject("b").transform();
  b.SetLocalPosition({1, 1, 0});
  b.SetParent(&a);
  ExpectNear(b.position(), {1, 1, 0});
  // With false the local values are kept and the world position jumps: under a, b's local position
  // was 1 - 5 = -4 on x and y, and that now becomes its world position.
  b.SetParent(nullptr, false);
  ExpectNear(b.position(), b.localPosition());
  EXPECT_EQ(a.Find("b"), nullptr);
}

// World values are kept between changes: each change above a transform that was read before
// must reach it.
TEST(Transform, AChangeAboveReachesDescendantsReadBefore) {
  struct Case {
    const char* change;
    void (*apply)(engine::Transform& root, engine::Transform& middle, engine::Transform& other);
    engine::Vec3 leafWorld;
  };
  // The leaf starts at {1, 1, 0}. Turning the root by 90 gives {-1, 1, 0}; turning the middle by
  // 180 about its own place, {1, 0, 0}, gives {1, -1, 0}; under the other parent at {10, 0, 0} the
  // leaf lands at {11, 1, 0}.
  const Case cases[] = {
      {"root moved",
       [](auto& root, auto&, auto&) {
         root.SetLocalPosition({5, 0, 0});
       },
       {6, 1, 0}},
      {"root turned", [](auto& root, auto&, auto&) { root.SetLocalRotation(90); }, {-1, 1, 0}},
      {"root scaled",
       [](auto& root, auto&, auto&) {
         root.SetLocalScale({3, 3, 1});
       },
       {3, 3, 0}},
      {"middle placed in world",
       [](auto&, auto& middle, auto&) {
         middle.SetPosition({2, 2, 0});
       },
       {2, 3, 0}},
      {"middle turned in world",
       [](auto&, auto& middle, auto&) { middle.SetRotation(180); },
       {1, -1, 0}},
      {"middle under a moved parent, local values kept",
       [](auto&, auto& middle, auto& other) { middle.SetParent(&other, false); },
       {11, 1, 0}},
  };
  for (const Case& c : cases) {
    engine::Application app;
    engine::Transform& root = engine::CreateObject("root").transform();
    engine::Transform& middle = engine::CreateObject("middle", &root).transform();
    middle.SetLocalPosition({1, 0, 0});
    engine::Transform& leaf = engine::CreateObject("leaf", &middle).transform();
    leaf.SetLocalPosition({0, 1, 0});
    engine::Transform& other = engine::CreateObject("other").transform();
    other.SetLocalPosition({10, 0, 0});
    // This read matters: it makes the leaf hold a world value, so a change that failed to reach it
    // would still read {1, 1, 0} below.
    ExpectNear(leaf.position(), {1, 1, 0});
    c.apply(root, middle, other);
    SCOPED_TRACE(c.change);
    ExpectNear(leaf.position(), c.leafWorld);
  }
}

TEST(Transform, FindWalksAPathOfNames) {
  engine::Application app;
  engine::Transform& root = engine::CreateObject("root").transform();
  engine::Transform& panel = engine::CreateObject("Panel", &root).transform();
  engine::Transform& label = engine::CreateObject("Label", &panel).transform();
  // The path starts below the transform it is called on, so "root" is not part of it.
  EXPECT_EQ(root.Find("Panel/Label"), &label);
  EXPECT_EQ(root.Find("Panel/Missing"), nullptr);
}

}  // namespace
