#include <gtest/gtest.h>

#include "engine/core/World.h"

namespace {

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
  ExpectNear(child.position(), {10, 2, 1});
  child.SetPosition({10, 4, 1});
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
  b.SetParent(nullptr, false);
  ExpectNear(b.position(), b.localPosition());
  EXPECT_EQ(a.Find("b"), nullptr);
}

TEST(Transform, FindWalksAPathOfNames) {
  engine::Application app;
  engine::Transform& root = engine::CreateObject("root").transform();
  engine::Transform& panel = engine::CreateObject("Panel", &root).transform();
  engine::Transform& label = engine::CreateObject("Label", &panel).transform();
  EXPECT_EQ(root.Find("Panel/Label"), &label);
  EXPECT_EQ(root.Find("Panel/Missing"), nullptr);
}

}  // namespace
