/*
 * Runs the spawner of single items for two minutes of frames and checks its rate, lines and choice
 * of templates, then checks that empty lists are reported. Templates are written as content and
 * loaded into the two lists before the first frame.
 */
#include "game/run/track/ObstaclesSpawner.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "game/base/GameResources.h"
#include "game/base/Settings.h"
#include "tests/support/TrackFixture.h"

namespace {

TEST(ObstaclesSpawner, DropsSingleItemsOnRandomLinesAtTheCurvesRate) {
  testing_support::TrackContent content;
  // The odd position and scale are there to be overridden: the copies must come out at x 0 and
  // scale 1.
  for (const char* name : {"Cone", "Coin"})
    content.Write(std::string("Prefabs/Single/") + name + ".json",
                  std::string(R"({"type": "ObjectTemplate", "root": {"name": ")") + name +
                      R"(", "position": [3, 3], "scale": [2, 2]}})");
  engine::Application app;
  engine::Random::Seed(4);
  testing_support::AddIdleHero();
  auto& spawner = engine::CreateObject("Singles").AddComponent<ObstaclesSpawner>();
  spawner.Obstacles = {engine::resources::Load<engine::ObjectTemplate>("Prefabs/Single/Cone")};
  spawner.Bonuses = {engine::resources::Load<engine::ObjectTemplate>("Prefabs/Single/Coin")};
  // The curve gives the seconds between two drops, not drops a second, as the counts below show.
  const float rate = GameResources::GetSettings().ObstaclesSpawnRate.Evaluate(0);

  // Stops two frames short of the first drop, leaving room for rounding of the frame time.
  const int framesBeforeFirst = static_cast<int>(rate * 60) - 2;
  for (int i = 0; i < framesBeforeFirst; ++i) app.RunFrame();
  EXPECT_EQ(spawner.transform().childCount(), 0);  // the wait comes first

  for (int i = 0; i < 60 * 120; ++i) app.RunFrame();
  const int made = spawner.transform().childCount();
  // With a wait of 2 seconds, for example, 120 seconds would give 60 items, give or take 2.
  EXPECT_NEAR(made, 120 / rate, 2);
  std::set<float> heights;
  std::set<std::string> names;
  for (int i = 0; i < made; ++i) {
    const engine::Transform& item = *spawner.transform().GetChild(i);
    EXPECT_EQ(item.localScale(), (engine::Vec3{1, 1, 1}));
    EXPECT_EQ(item.localPosition().x, 0);
    // Rounded to one decimal so that float noise does not split one line into several heights.
    heights.insert(std::round(item.localPosition().y * 10) / 10);
    names.insert(item.gameObject().name);
  }
  EXPECT_EQ(heights, (std::set<float>{-1.7f, 0, 1.7f}));
  EXPECT_EQ(names, (std::set<std::string>{"Cone", "Coin"}));
}

TEST(ObstaclesSpawner, EmptyListsAreReported) {
  engine::Application app;
  engine::LogCapture log;
  engine::CreateObject("Singles").AddComponent<ObstaclesSpawner>();
  app.RunFrame();
  EXPECT_TRUE(
      log.Contains("[ObstaclesSpawner] 'Singles' needs both obstacles and bonuses to spawn."));
}

}  // namespace
