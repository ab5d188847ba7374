/*
 * Steps a single body through whole frames and checks its velocity and the position of its object.
 * The Bodies fixture creates an application and one crate at the origin; each test sets the body
 * up, runs frames and compares the result with values worked out from the fixed step.
 */
#include "engine/physics/Rigidbody2D.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/headless/HeadlessBackend.h"

namespace {

constexpr float kStep = static_cast<float>(engine::kFixedStepSeconds);

// Members are initialised in the order written, so the application exists before the crate is
// created, and the body before its transform is fetched.
struct Bodies : testing::Test {
  engine::Application app;
  engine::Rigidbody2D& body = engine::CreateObject("crate").AddComponent<engine::Rigidbody2D>();
  engine::Transform& transform = body.transform();
};

TEST_F(Bodies, DynamicBodyFallsWithGravity) {
  body.gravityScale = 2;
  app.RunFrame();
  EXPECT_FLOAT_EQ(body.velocity.y, -9.81f * 2 * kStep);
  // The position uses the velocity already updated in this step; with the old velocity, zero, the
  // crate would not have moved yet.
  EXPECT_FLOAT_EQ(transform.position().y, body.velocity.y * kStep);
}

TEST_F(Bodies, KinematicBodyKeepsItsVelocityAndSpins) {
  body.bodyType = engine::RigidbodyType2D::Kinematic;
  body.velocity = {3, 0};
  body.angularVelocity = 100;
  body.AddForce({0, 500});
  for (int i = 0; i < 60; ++i) app.RunFrame();
  EXPECT_FLOAT_EQ(body.velocity.y, 0) << "no gravity, no force";
  // 60 steps of 1/60 s at speed 3 make 3 units. The tolerance covers the rounding of 60 additions.
  EXPECT_NEAR(transform.position().x, 3, 1e-4);
  EXPECT_NEAR(transform.rotation(), 100, 1e-3);
}

TEST_F(Bodies, ForceActsOnceOverOneStep) {
  body.gravityScale = 0;
  body.AddForce({600, 0});
  app.RunFrame();
  // The second frame must add nothing, as the force was used up by the first: the speed stays 600
  // / 60 = 10.
  app.RunFrame();
  EXPECT_FLOAT_EQ(body.velocity.x, 600 * kStep);
  body.AddForce({0, 2}, engine::ForceMode2D::Impulse);
  EXPECT_FLOAT_EQ(body.velocity.y, 2) << "an impulse changes the velocity at once";
}

TEST_F(Bodies, TimeScaleZeroFreezesBodiesAndKeepsForcesWaiting) {
  body.velocity = {1, 1};
  body.angularVelocity = 90;
  body.AddForce({60, 0});
  engine::Time::SetTimeScale(0);
  for (int i = 0; i < 10; ++i) app.RunFrame();
  EXPECT_EQ(transform.position(), (engine::Vec3{0, 0, 0}));
  EXPECT_EQ(transform.rotation(), 0);
  EXPECT_EQ(body.velocity, (engine::Vec2{1, 1}));
  engine::Time::SetTimeScale(1);
  app.RunFrame();
  // The force survived the ten frozen frames and was applied once, giving 1 + 60 / 60 = 2. Only x
  // is compared, since gravity is on and changes y.
  EXPECT_FLOAT_EQ(body.velocity.x, 1 + 60 * kStep);
}

TEST_F(Bodies, ABodyMovesItsObjectInWorldSpaceUnderAScaledParent) {
  engine::GameObject& road = engine::CreateObject("road");
  road.transform().SetLocalScale({2, 2, 1});
  transform.SetParent(&road.transform());
  body.bodyType = engine::RigidbodyType2D::Kinematic;
  body.velocity = {6, 0};
  for (int i = 0; i < 30; ++i) app.RunFrame();
  // 30 steps at speed 6 make 3 world units, which is 1.5 in the parent's doubled space.
  EXPECT_NEAR(transform.position().x, 3, 1e-4);
  EXPECT_NEAR(transform.localPosition().x, 1.5f, 1e-4);
}

TEST_F(Bodies, ADisabledBodyStaysStill) {
  body.velocity = {5, 0};
  body.SetEnabled(false);
  app.RunFrame();
  EXPECT_EQ(transform.position().x, 0);
}

}  // namespace
