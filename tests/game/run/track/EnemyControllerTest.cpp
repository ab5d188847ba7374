/*
 * Checks how the van changes line and how its highlight is tied to the hero's aim. ChangeLine sets
 * Stage at once, then glides the node 1.5 units per line and locks the van until the move is over,
 * when the path-changed event fires. Requests during the lock or for the current line have no
 * effect.
 */
#include "game/run/track/EnemyController.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "tests/support/TrackFixture.h"
#include "tests/support/VanFixture.h"
#include "game/run/track/GameObstacle.h"

namespace {

using testing_support::RunFrames;

using Van = testing_support::VanFromCode;

constexpr int kFramesOfMove = 30;  // 0.5 s at 1/60 s

TEST(EnemyController, ChangeLineGlidesTheLineNodeAndUnlocksAfterTheMove) {
  engine::Application app;
  Van v;
  app.RunFrame();
  v.van.ChangeLine(-1);
  EXPECT_TRUE(v.van.ChangingPath());
  EXPECT_EQ(v.van.Stage.State(), -1);
  RunFrames(app, kFramesOfMove / 2);
  EXPECT_LT(v.NodeY(), -0.5f);
  EXPECT_GT(v.NodeY(), -1.0f);
  RunFrames(app, kFramesOfMove / 2);
  // The node covers 1.5 / 30 = 0.05 a frame, so the tolerance allows it to be one frame off.
  EXPECT_NEAR(v.NodeY(), -1.5f, 0.06f);
  EXPECT_FALSE(v.van.ChangingPath());
  EXPECT_EQ(v.pathChanged, 1);
}

TEST(EnemyController, ChangeLineDuringTheLockIsIgnored) {
  engine::Application app;
  Van v;
  app.RunFrame();
  v.van.ChangeLine(1);
  RunFrames(app, 12);  // 0.2 s
  v.van.ChangeLine(-1);
  EXPECT_EQ(v.van.Stage.State(), 1);
  // Counted from the first change this makes 42 frames, past the end of its move, so a queued
  // second change would show here.
  RunFrames(app, kFramesOfMove);
  EXPECT_EQ(v.pathChanged, 1);
  EXPECT_NEAR(v.NodeY(), 1.5f, 0.06f);
}

TEST(EnemyController, ChangeLineToTheCurrentLineDoesNothing) {
  engine::Application app;
  Van v;
  app.RunFrame();
  v.van.ChangeLine(0);
  EXPECT_FALSE(v.van.ChangingPath());
  RunFrames(app, kFramesOfMove + 5);
  EXPECT_EQ(v.pathChanged, 0);
  EXPECT_EQ(v.NodeY(), 0);
}

TEST(EnemyController, AZeroMoveTimeJumpsToTheLine) {
  engine::Application app;
  Van v;
  v.van.changePathTime = 0;
  app.RunFrame();
  v.van.ChangeLine(1);
  // The node jumps within the call, but the unlocking and the event are checked after the next
  // frame.
  EXPECT_EQ(v.NodeY(), 1.5f);
  app.RunFrame();
  EXPECT_FALSE(v.van.ChangingPath());
  EXPECT_EQ(v.pathChanged, 1);
}

TEST(EnemyController, HidingTheHighlightEmptiesTheHerosAimWhateverItWas) {
  engine::Application app;
  VornController& hero = testing_support::AddIdleHero();
  Van v;
  auto& other = engine::CreateObject("Cones").AddComponent<GameObstacle>();
  app.RunFrame();
  v.van.SetState(true);
  EXPECT_TRUE(v.outline.enabled());
  EXPECT_EQ(hero.activeObject(), &v.van);
  // The aim now points at another object. Hiding the van's highlight clears it all the same,
  // without checking that the aim was the van.
  hero.SetAim(&other);
  v.van.SetState(false);
  EXPECT_FALSE(v.outline.enabled());
  EXPECT_EQ(hero.activeObject(), nullptr);
}

}  // namespace
