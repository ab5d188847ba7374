/*
 * Drives a barrel emitter frame by frame and counts the obstacles that appear in the world. The
 * scene is built in code: a van, a main camera and an emitter that holds the van and one barrel
 * template. Drops reach the world by three routes, which the tests keep apart: the five-second
 * tick, a drop put off while the van changes line, and a direct SpawnObject call or a trigger
 * zone. The two switches and the state of the run hold back the tick, but not the other routes.
 */
#include "game/base/RunState.h"
#include "game/run/track/BarrelEmmiter.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/resources/Resources.h"
#include "tests/support/TrackFixture.h"
#include "tests/support/VanFixture.h"
#include "game/run/track/BarrelEmitterTrigger.h"
#include "game/run/track/GameObstacle.h"

namespace {

using testing_support::RunFrames;

// Five seconds at 60 frames a second, so 300 frames. The tests stop two frames short of it and
// then run four more, 298 and 302, so a tick that lands a frame early or late through rounding
// does not change the result.
constexpr int kTickFrames = 5 * 60;

// An emitter behind a code-built van, dropping the real barrel; the camera keeps barrels alive.
struct Dropper {
  testing_support::VanFromCode van;
  BarrelEmmiter& emitter = engine::CreateObject("BarrelEmitter").AddComponent<BarrelEmmiter>();

  Dropper(bool isSpawning, bool isAutomaticallySpawning) {
    testing_support::AddMainCamera();
    emitter.transform().SetPosition({2, -2.2f, 0});
    emitter.CarController = &van.van;
    emitter.Obstacles = {engine::resources::Load<engine::ObjectTemplate>("Prefabs/Van/Barrel")};
    emitter.isSpawning = isSpawning;
    emitter.isAutomaticallySpawning = isAutomaticallySpawning;
  }
  // Counts by component, so an obstacle from elsewhere would be taken for a barrel. A scene that
  // uses this must hold no other GameObstacle.
  static std::vector<GameObstacle*> Barrels() { return engine::FindObjectsOfType<GameObstacle>(); }
};

struct SwitchCase {
  bool isSpawning, isAutomaticallySpawning;
  size_t barrels;
};

class AutomaticDrop : public testing::TestWithParam<SwitchCase> {};

TEST_P(AutomaticDrop, DropsEveryFiveSecondsOnlyWithBothSwitchesOn) {
  engine::Application app;
  Dropper d(GetParam().isSpawning, GetParam().isAutomaticallySpawning);
  RunFrames(app, kTickFrames - 2);
  EXPECT_TRUE(Dropper::Barrels().empty());
  RunFrames(app, 4);
  ASSERT_EQ(Dropper::Barrels().size(), GetParam().barrels);
  // The checks below index the first barrel, which exists just in the case with both switches on.
  if (GetParam().barrels == 0) return;
  const engine::Transform& barrel = Dropper::Barrels()[0]->transform();
  // A barrel with no parent stays on the road instead of following the emitter, and its scale of 1
  // shows that it took none from there.
  EXPECT_EQ(barrel.parent(), nullptr);
  EXPECT_NEAR(barrel.position().y, -2.2f, 1e-4);
  EXPECT_EQ(barrel.localScale().x, 1);
}

INSTANTIATE_TEST_SUITE_P(Switches, AutomaticDrop,
                         testing::Values(SwitchCase{true, true, 1}, SwitchCase{false, true, 0},
                                         SwitchCase{true, false, 0}));

// A minute behind the menu drops nothing and brings no drop nearer; the first one comes five
// seconds into the run.
TEST(BarrelEmmiter, DropsOnlyWhileTheChaseIsInPlay) {
  engine::Application app;
  Dropper d(true, true);
  VornController& hero = testing_support::AddIdleHero();
  hero.WaitForStart();
  // 3600 frames would hold twelve ticks. If the countdown ran on behind the menu, a barrel would
  // appear here or too soon after StartRun.
  RunFrames(app, 60 * 60);
  EXPECT_TRUE(Dropper::Barrels().empty());
  hero.StartRun();
  RunFrames(app, kTickFrames - 2);
  EXPECT_TRUE(Dropper::Barrels().empty());
  RunFrames(app, 4);
  EXPECT_EQ(Dropper::Barrels().size(), 1u);
  hero.StopRun();
  RunFrames(app, 2 * kTickFrames);
  EXPECT_EQ(Dropper::Barrels().size(), 1u);
}

// The line change starts at frame 288 and locks the van for 30 frames, to about 318. The tick at
// 300 falls inside the lock, so frame 302 still shows no barrel and frame 322 shows the postponed
// one. The second change unlocks well before the next tick at 600, so a barrel after it could come
// just from a drop that was kept by mistake.
TEST(BarrelEmmiter, ATickDuringALineChangeDropsWhenTheLockEndsWhateverTheSwitches) {
  engine::Application app;
  Dropper d(false, false);
  RunFrames(app, kTickFrames - 12);
  d.van.van.ChangeLine(1);  // locked until 0.3 s after the tick
  RunFrames(app, 14);
  EXPECT_TRUE(Dropper::Barrels().empty());
  RunFrames(app, 20);
  EXPECT_EQ(Dropper::Barrels().size(), 1u);
  d.van.van.ChangeLine(0);  // the postponed drop was used up
  RunFrames(app, 40);
  EXPECT_EQ(Dropper::Barrels().size(), 1u);
}

TEST(BarrelEmmiter, TheEndOfTheRunStopsAutomaticDropsButNotTheTrack) {
  engine::Application app;
  Dropper d(true, true);
  app.RunFrame();
  RunState::Ended().Invoke();
  RunFrames(app, kTickFrames * 2);
  EXPECT_TRUE(Dropper::Barrels().empty());
  d.emitter.SpawnObject();
  EXPECT_EQ(Dropper::Barrels().size(), 1u);
}

TEST(BarrelEmmiter, AnEmptyListDropsNothingAndSaysSo) {
  engine::Application app;
  Dropper d(true, true);
  d.emitter.Obstacles.clear();
  engine::LogCapture log;
  d.emitter.SpawnObject();
  EXPECT_TRUE(Dropper::Barrels().empty());
  EXPECT_TRUE(log.Contains("BarrelEmmiter has no barrel templates, no barrel dropped"));
}

// A body that is not the hero's: the van's, say.
engine::GameObject& AddOtherBody(engine::Vec2 at) {
  engine::GameObject& object = engine::CreateObject("Other");
  testing_support::MoveTo(object, at);
  object.AddComponent<engine::Rigidbody2D>().bodyType = engine::RigidbodyType2D::Kinematic;
  object.AddComponent<engine::BoxCollider2D>().isTrigger = true;
  return object;
}

// Both bodies start at x -6, outside the zone, so that moving them in counts as an entry. The zone
// is six units high around y -2.2 and reaches from -5.2 to 0.8. The other body at y 0 is therefore
// truly inside it, and the missing barrel is due to who entered, not to where.
TEST(BarrelEmitterTrigger, TheHeroRunningInDropsABarrelEvenWithDropsSwitchedOff) {
  engine::Application app;
  Dropper d(false, false);
  VornController& hero = testing_support::AddHeroWithBody({-6, -2.2f});
  engine::GameObject& other = AddOtherBody({-6, 0});
  engine::GameObject& zone = engine::CreateObject("BarrelZone");
  testing_support::MoveTo(zone, {0, -2.2f});
  zone.AddComponent<BarrelEmitterTrigger>();
  auto& collider = zone.AddComponent<engine::BoxCollider2D>();
  collider.isTrigger = true;
  collider.size = {1, 6};
  app.RunFrame();
  testing_support::MoveTo(other, {0, 0});
  app.RunFrame();
  EXPECT_TRUE(Dropper::Barrels().empty());
  testing_support::MoveTo(hero.gameObject(), {0, -2.2f});
  app.RunFrame();
  EXPECT_EQ(Dropper::Barrels().size(), 1u);
}

}  // namespace
