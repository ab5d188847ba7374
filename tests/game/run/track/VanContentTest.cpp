// The van and obstacle templates of the content folder load, start and run without complaint.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "tests/support/VanFixture.h"
#include "game/run/track/ChangeLineTrigger.h"
#include "game/run/track/EnemyController.h"
#include "game/run/track/GameObstacle.h"

namespace {

using testing_support::RunFrames;

// Warnings and errors, except for sounds: the test has no audio manager with clips.
std::string Problems(const engine::LogCapture& log) {
  // Joins the texts one per line, so an empty result means a quiet run and a failure prints the
  // complaints themselves.
  std::string problems;
  for (const engine::LogLine& line : log.Lines())
    if (line.level != engine::LogLevel::Info && !line.text.starts_with("Sound: "))
      problems += line.text + "\n";
  return problems;
}

// The parameter is the resource path of the template to spawn.
class RoadTemplate : public testing::TestWithParam<const char*> {};

TEST_P(RoadTemplate, LoadsAndRunsQuietly) {
  engine::Application app;
  testing_support::AddHeroWithBody({-5, -2.2f});
  testing_support::AddMainCamera();
  // Capturing starts before the spawn, so complaints from creating the copy count as well as those
  // from its 30 frames.
  engine::LogCapture log;
  engine::GameObject& copy = testing_support::Spawn(GetParam(), {3, -2.2f});
  RunFrames(app, 30);
  EXPECT_EQ(Problems(log), "");
  EXPECT_NE(copy.GetComponentInChildren<GameObstacle>(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Content, RoadTemplate,
                         testing::Values("Prefabs/Obstacles/CarRed", "Prefabs/Obstacles/CarBlue",
                                         "Prefabs/Obstacles/CarYellow",
                                         "Prefabs/Obstacles/CarGreen", "Prefabs/Obstacles/Barrier",
                                         "Prefabs/Obstacles/Cones", "Prefabs/Obstacles/Crates",
                                         "Prefabs/Obstacles/Hatch", "Prefabs/Obstacles/Roadworks",
                                         "Prefabs/Obstacles/Pedestrian",
                                         "Prefabs/Obstacles/PedestrianGranny", "Prefabs/Van/Bullet",
                                         "Prefabs/Van/Barrel", "Prefabs/Van/BarrelRed"),
                         [](const testing::TestParamInfo<const char*>& test) {
                           // Test names may not contain slashes, so the part after the last one is
                           // used: "Prefabs/Van/Bullet" becomes "Bullet". Those last parts must
                           // differ between paths, or two tests would share a name. A path with no
                           // slash would be kept whole, as npos + 1 wraps to 0.
                           std::string name = test.param;
                           return name.substr(name.rfind('/') + 1);
                         });

// Bullets and barrels leave the screen or hit the hero soon, so they are counted as they appear.
struct RoadCensus {
  // Creation indices are kept rather than pointers, so an object seen on many frames counts once
  // and may be destroyed between them.
  std::set<unsigned long long> bullets, barrels;
  std::vector<float> barrelHeights;

  // Call it after each frame; an object that comes and goes between two calls is missed.
  void Take() {
    for (const GameObstacle* obstacle : engine::FindObjectsOfType<GameObstacle>()) {
      const engine::GameObject& object = obstacle->gameObject();
      if (object.name == "Bullet") bullets.insert(object.creationIndex());
      // The prefix takes in both "Barrel" and "BarrelRed". insert().second is true at the first
      // sighting alone, so barrelHeights gets one entry per barrel, its height when first seen.
      if (object.name.starts_with("Barrel") && barrels.insert(object.creationIndex()).second)
        barrelHeights.push_back(obstacle->transform().position().y);
    }
  }
};

TEST(VanTemplate, FiresBulletsAndDropsBarrelsOnItsLine) {
  engine::Application app;
  VornController& hero = testing_support::AddHeroWithBody({-5, -0.7f});
  // A known value below full, so that a change in either direction would show at the end.
  hero.Progress.SetState(0.8f);
  testing_support::AddMainCamera();
  engine::LogCapture log;
  testing_support::Spawn("Prefabs/Game/Van", {4.5f, -2.2f});
  // The van needs to have run before its EnemyController instance is asked for and told to change
  // line.
  RunFrames(app, 2);
  ASSERT_NE(EnemyController::Instance(), nullptr);
  EnemyController::Instance()->ChangeLine(-1);
  RoadCensus census;
  // Long enough for the gun's slowest rate (FireRateMax, 7 s) to fire once.
  for (int frame = 0; frame < 60 * 8; ++frame) {
    app.RunFrame();
    census.Take();
  }
  EXPECT_EQ(Problems(log), "");
  EXPECT_FALSE(census.bullets.empty());
  // An ASSERT, because the next line reads barrelHeights[0] and needs one entry there.
  ASSERT_EQ(census.barrels.size(), 1u);
  EXPECT_EQ(ChangeLineTrigger::Line(census.barrelHeights[0]), 2);
  EXPECT_EQ(hero.Progress.State(), 0.8f) << "nothing reached the hero on another line";
}

}  // namespace
