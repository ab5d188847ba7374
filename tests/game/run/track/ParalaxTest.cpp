/*
 * Checks how far a scroller moves in a frame and when it may move at all. The step is the product
 * of its own coefficient, the hero's speed and multiplier, the frame time and the game speed of
 * the current loop. A scroller can instead wait for a collider tagged as the right edge, or ignore
 * the hero's multiplier. Step runs one whole frame and so moves every scroller in the scene, not
 * only the one it measures.
 */
#include "game/run/track/Paralax.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/base/GameResources.h"
#include "game/base/Settings.h"
#include "tests/support/TrackFixture.h"

namespace {

struct ParalaxCase : testing::Test {
  engine::Application app;
  VornController& hero = testing_support::AddIdleHero();

  Paralax& AddScroller(float x, float coef = 1) {
    engine::GameObject& object = engine::CreateObject("Scroller");
    object.transform().SetLocalPosition({x, 0, 0});
    auto& paralax = object.AddComponent<Paralax>();
    paralax.MoveSpeedCoef = coef;
    return paralax;
  }
  // x travelled in one frame.
  float Step(const Paralax& paralax) {
    const float before = paralax.transform().position().x;
    app.RunFrame();
    return paralax.transform().position().x - before;
  }
};

TEST_F(ParalaxCase, ScrollsLeftByTheHerosSpeedAndTheGameSpeed) {
  hero.Speed.SetState(2);
  hero.SpeedMultiplyer = 0.5f;
  hero.CurrentLoop.SetState(3);
  Paralax& paralax = AddScroller(0, 1.5f);
  EXPECT_FALSE(paralax.IsMoving.State());
  // The component starts in this frame, and IsMoving turns true only then.
  app.RunFrame();
  EXPECT_TRUE(paralax.IsMoving.State());
  const float gameSpeed = GameResources::GetSettings().GameSpeedAtLoop(3);
  const float step = Step(paralax);
  // The factors are 1.5 * 2 * 0.5 = 1.5 units a second to the left, times the game speed of loop
  // 3. The frame time is read after Step, so it is that of the measured frame.
  EXPECT_FLOAT_EQ(step, -1.5f * engine::Time::deltaTime() * 2 * 0.5f * gameSpeed);
  EXPECT_FLOAT_EQ(paralax.transform().position().y, 0);
}

TEST_F(ParalaxCase, WaitsForTheRightEdgeWhenAskedTo) {
  Paralax& paralax = AddScroller(10);
  paralax._isMovingAfterTrigger = true;
  paralax.gameObject().AddComponent<engine::BoxCollider2D>().isTrigger = true;
  // The body is on the scroller, so the colliders it meets need none of their own.
  paralax.gameObject().AddComponent<engine::Rigidbody2D>().bodyType =
      engine::RigidbodyType2D::Kinematic;
  engine::GameObject& other = engine::CreateObject("Other");
  other.AddComponent<engine::BoxCollider2D>().isTrigger = true;
  other.transform().SetLocalPosition({10, 0, 0});
  engine::GameObject& edge = engine::CreateObject("Edge");
  edge.tag = Paralax::kRightEdgeTag;
  edge.AddComponent<engine::BoxCollider2D>().isTrigger = true;
  edge.transform().SetLocalPosition({5, 0, 0});

  for (int i = 0; i < 5; ++i) EXPECT_EQ(Step(paralax), 0);  // an untagged collider does nothing
  EXPECT_FALSE(paralax.IsMoving.State());
  edge.transform().SetLocalPosition({10, 0, 0});
  app.RunFrame();  // the contact comes after this frame's step
  edge.transform().SetLocalPosition({-50, 0, 0});
  // The edge is far away again, yet the scroller goes on: one contact releases it for good.
  for (int i = 0; i < 5; ++i) EXPECT_LT(Step(paralax), 0);
  EXPECT_TRUE(paralax.IsMoving.State());
}

TEST_F(ParalaxCase, OnlyObjectsThatKeepTheirMultiplierMoveWhileTheRoadStops) {
  Paralax& follower = AddScroller(0);
  Paralax& keeper = AddScroller(0);
  keeper._isMovingDespiteGlobalSpeed = true;
  app.RunFrame();
  // Measured before the multiplier drops to zero, as the step the keeper must still make
  // afterwards.
  const float fullStep = Step(keeper);
  hero.SpeedMultiplyer = 0;
  EXPECT_EQ(Step(follower), 0);
  EXPECT_FLOAT_EQ(Step(keeper), fullStep);
}

}  // namespace
