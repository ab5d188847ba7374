/*
 * Drives the hero into an obstacle and checks what each side suffers. A plain obstacle costs him
 * progress and vanishes, or is knocked away when he cannot be hurt; a deadly one ends the run and
 * stays in place. Road sets up the pair and RunIn makes the contact over two frames, so the flags
 * a test changes must be set between the two. The results are read from the hero's state, the
 * recorded haptics and a weak reference to the obstacle.
 */
#include "game/run/track/GameObstacle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/RecordingHaptics.h"
#include "game/base/GameResources.h"
#include "game/base/Settings.h"
#include "tests/support/RecordedRunEnd.h"
#include "tests/support/VanFixture.h"

namespace {

using testing_support::RunFrames;

constexpr float kLine = -2.2f;

// An obstacle from code on the hero's line, 4 units ahead of him, and the hero about to run in.
struct Road {
  VornController& hero = testing_support::AddHeroWithBody({-4, kLine});
  engine::GameObject& object = engine::CreateObject("Obstacle");
  engine::BoxCollider2D& collider = object.AddComponent<engine::BoxCollider2D>();
  GameObstacle& obstacle = object.AddComponent<GameObstacle>();
  engine::SpriteRenderer& outline =
      engine::CreateObject("Outline", &object.transform()).AddComponent<engine::SpriteRenderer>();

  // Progress starts at 0.8, well above zero, so a penalty shows as a drop. The haptics backend is
  // reached through static calls and shared between tests, hence the reset before Felt reads it.
  explicit Road(bool deadly = false, int trickId = 0) {
    engine::Haptics::Reset();
    hero.Progress.SetState(0.8f);
    testing_support::MoveTo(object, {0, kLine});
    collider.isTrigger = true;
    collider.size = {1, 0.8f};
    obstacle.deadly = deadly;
    obstacle.TrickId = trickId;
    obstacle.Outline = &outline;
  }
  // The first frame runs with the hero still at x -4, clear of the obstacle, so both have started.
  // Moving him to x 0 makes the overlap begin in the second frame.
  void RunIn(engine::Application& app) {
    app.RunFrame();
    testing_support::MoveTo(hero.gameObject(), {0, kLine});
    app.RunFrame();
  }
  // Has to be taken before the contact: the Ref turns false once the obstacle is destroyed, while
  // the plain reference in object would dangle.
  engine::Ref<engine::GameObject> ref() const { return engine::Ref<engine::GameObject>(&object); }
  // The downcast relies on the recording backend being the one in use during tests.
  static bool Felt(engine::HapticType type) {
    const auto& played =
        static_cast<engine::RecordingHaptics&>(engine::Haptics::Backend()).Played();
    return std::find(played.begin(), played.end(), type) != played.end();
  }
};

TEST(GameObstacle, TheHeroCrashesAndTheObstacleGoesTheSameFrame) {
  engine::Application app;
  Road road;
  const auto object = road.ref();
  road.RunIn(app);
  // The penalty is read from the settings, so retuning it does not break the test.
  EXPECT_NEAR(road.hero.Progress.State(), 0.8f - GameResources::GetSettings().CrashPenalty, 0.01f);
  EXPECT_FALSE(object);
}

TEST(GameObstacle, AProtectedHeroKnocksTheObstacleAwayForTenSeconds) {
  engine::Application app;
  Road road;
  road.hero.CanCrash = false;
  const auto object = road.ref();
  road.RunIn(app);
  EXPECT_FLOAT_EQ(road.hero.Progress.State(), 0.8f);
  // The knocked obstacle loses its collider and gains a body of its own, which carries it off
  // without gravity while it spins.
  EXPECT_FALSE(road.collider.enabled());
  const auto* body = road.object.GetComponent<engine::Rigidbody2D>();
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(body->gravityScale, 0);
  EXPECT_EQ(body->angularVelocity, 100);
  RunFrames(app, 30);
  EXPECT_GT(road.object.transform().position().x, 1) << "flies off to the right";
  // At 60 frames a second, 30 + 540 frames make 9.5 seconds and the obstacle is still there; the
  // 40 after that pass the ten-second mark and it is gone.
  RunFrames(app, 9 * 60);
  EXPECT_TRUE(object);
  RunFrames(app, 40);
  EXPECT_FALSE(object);
}

TEST(GameObstacle, AnObstacleIsKnockedAwayOnlyOnce) {
  engine::Application app;
  Road road;
  road.obstacle.DropObstacle();
  // The second call must find the obstacle already dropped and not add another body.
  road.obstacle.DropObstacle();
  EXPECT_EQ(road.object.GetComponents<engine::Rigidbody2D>().size(), 1u);
}

using testing_support::RecordedRunEnd;

TEST(GameObstacle, ADeadlyObstacleEndsTheRunWithTheFallAndStays) {
  engine::Application app;
  // In place before the contact, so that the request to end the run is recorded.
  RecordedRunEnd end;
  Road road(true);
  const auto object = road.ref();
  road.RunIn(app);
  ASSERT_FALSE(end.asked.empty());
  EXPECT_TRUE(end.asked.front()) << "the fatal fall";
  EXPECT_TRUE(Road::Felt(engine::HapticType::Failure));
  EXPECT_FLOAT_EQ(road.hero.Progress.State(), 0.8f);
  // Two more frames show that a deadly obstacle is not removed the way a plain one is.
  RunFrames(app, 2);
  EXPECT_TRUE(object);
}

TEST(GameObstacle, ADeadlyObstacleDoesNothingToAProtectedHero) {
  engine::Application app;
  Road road(true);
  road.hero.CanCrash = false;
  road.RunIn(app);
  EXPECT_EQ(road.hero.SpeedMultiplyer, 1);
  EXPECT_FALSE(Road::Felt(engine::HapticType::Failure));
  // The collider stays on, so a deadly obstacle is not knocked away by a protected hero as a plain
  // one would be.
  EXPECT_TRUE(road.collider.enabled());
}

// A cutscene or a dialog holding the run, or a run already over: the hero cannot be hurt, and a
// plain obstacle is knocked away as by a protected hero.
TEST(GameObstacle, NothingHurtsTheHeroWhileHisRunIsHeldOrOver) {
  for (const bool over : {false, true}) {
    for (const bool deadly : {false, true}) {
      engine::Application app;
      Road road(deadly);
      if (over)
        road.hero.StopRun();
      else
        road.hero.HoldRun();
      road.hero.CanCrash = true;  // a shawarma's end gives it back whatever the run does
      road.RunIn(app);
      EXPECT_FLOAT_EQ(road.hero.Progress.State(), 0.8f) << over << deadly;
      EXPECT_FALSE(Road::Felt(engine::HapticType::Failure)) << over << deadly;
      EXPECT_NE(road.hero.runPhase(), VornController::RunPhase::Running) << over << deadly;
    }
  }
}

TEST(GameObstacle, ContactsOfOtherBodiesAreIgnored) {
  engine::Application app;
  Road road;
  // The van meets the obstacle at x 0 with a kinematic trigger body but has no VornController, and
  // the hero waits at x -4, so neither a crash nor a knock may follow.
  engine::GameObject& van = engine::CreateObject("Van");
  van.AddComponent<engine::Rigidbody2D>().bodyType = engine::RigidbodyType2D::Kinematic;
  van.AddComponent<engine::BoxCollider2D>().isTrigger = true;
  testing_support::MoveTo(van, {5, kLine});
  app.RunFrame();
  testing_support::MoveTo(van, {0, kLine});
  app.RunFrame();
  EXPECT_FLOAT_EQ(road.hero.Progress.State(), 0.8f);
  EXPECT_TRUE(road.collider.enabled());
}

TEST(GameObstacle, OnlyTrickableObstaclesBecomeTheHerosAim) {
  // TrickId 4 is the one of the three that cannot be aimed at: SetState(true) then leaves the
  // outline hidden and the hero's activeObject unset.
  for (const auto& [trickId, aims] :
       {std::pair{3, true}, std::pair{4, false}, std::pair{0, true}}) {
    engine::Application app;
    Road road(false, trickId);
    app.RunFrame();
    EXPECT_FALSE(road.outline.enabled()) << "hidden from the start";
    road.obstacle.SetState(true);
    EXPECT_EQ(road.outline.enabled(), aims) << "TrickId " << trickId;
    EXPECT_EQ(road.hero.activeObject() == &road.obstacle, aims) << "TrickId " << trickId;
    road.obstacle.SetState(false);
    EXPECT_FALSE(road.outline.enabled());
    EXPECT_EQ(road.hero.activeObject(), nullptr);
  }
}

}  // namespace
