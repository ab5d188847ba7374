/*
 * Checks that a pedestrian starts to walk once its delay has run out after the camera's edge
 * trigger reaches it. Each test creates the application first, since Crossing spawns objects as it
 * is built, then runs a frame with the edge still away at x 12. Moving the edge to x 6 makes the
 * two overlap, and frames are counted from there.
 */
#include "game/run/track/Pedestrian.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/support/VanFixture.h"

namespace {

using testing_support::RunFrames;

// The real pedestrian, waiting 0.5 s, and the camera's right-edge trigger just off its right.
struct Crossing {
  engine::GameObject& pedestrianObject =
      testing_support::Spawn("Prefabs/Obstacles/Pedestrian", {6, -2.2f});
  Pedestrian& pedestrian = *pedestrianObject.GetComponent<Pedestrian>();
  engine::GameObject& edge = engine::CreateObject("RightEdge");

  explicit Crossing(const char* edgeTag = "RightCameraCornerTrigger") {
    // Equal bounds leave a random delay no room, so the frame counts below stay exact.
    pedestrian.MinDelay = 0.5f;
    pedestrian.MaxDelay = 0.5f;
    edge.tag = edgeTag;
    edge.AddComponent<engine::Rigidbody2D>().bodyType = engine::RigidbodyType2D::Kinematic;
    auto& collider = edge.AddComponent<engine::BoxCollider2D>();
    collider.isTrigger = true;
    collider.size = {0.5f, 20};
    testing_support::MoveTo(edge, {12, 0});
  }
  bool Walking() const { return pedestrian.Animator->IsInState("Walk"); }
};

TEST(Pedestrian, StartsWalkingItsDelayAfterComingIntoView) {
  engine::Application app;
  Crossing crossing;
  app.RunFrame();
  testing_support::MoveTo(crossing.edge, {6, 0});
  app.RunFrame();
  // With 60 frames to a second the delay is 30 frames: 1 + 28 = 29 is still too early, and four
  // more make 33.
  RunFrames(app, 28);
  EXPECT_FALSE(crossing.Walking());
  RunFrames(app, 4);
  EXPECT_TRUE(crossing.Walking());
  RunFrames(app, 60);
  EXPECT_LT(crossing.pedestrianObject.transform().Find("Body")->position().y, -2.5f)
      << "the walk crosses the road";
}

TEST(Pedestrian, OtherCollidersDoNotStartTheWalk) {
  engine::Application app;
  Crossing crossing("Untagged");
  app.RunFrame();
  testing_support::MoveTo(crossing.edge, {6, 0});
  RunFrames(app, 90);
  EXPECT_FALSE(crossing.Walking());
}

}  // namespace
