/*
 * Checks how patterns are listed, drawn, placed and chained. ResetAllNeededPatterns builds the
 * candidate lists for a location and level from the common and location folders, so content and
 * _levels must be in place before it. SpawnPattern then draws a difficulty by the level's weights
 * and a pattern from its list, while StartSpawning begins a chain that goes on as each pattern
 * leaves the spawn zone. Most tests call SpawnPattern directly, without frames, and compare the
 * names of the copies. Seeds keep the random draws repeatable.
 */
#include "game/run/track/PatternsSpawner.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "tests/support/TrackFixture.h"
#include "game/run/track/BarrelEmitterTrigger.h"
#include "game/run/track/Bonus.h"
#include "game/run/track/GameObstacle.h"
#include "game/run/track/Pattern.h"
#include "game/run/track/Pedestrian.h"

namespace {

using testing_support::PatternSpec;
using testing_support::TrackContent;

// One weight a difficulty. They are relative and need not add up to 1.
PatternsSpawner::Level Weights(float f0, float f1, float f2, float f3) {
  PatternsSpawner::Level level;
  level._difficulty0._spawnFrequency = f0;
  level._difficulty1._spawnFrequency = f1;
  level._difficulty2._spawnFrequency = f2;
  level._difficulty3._spawnFrequency = f3;
  return level;
}

// Draws without the zone or the chain, so no frames are needed between spawns. A failed draw is
// kept as an empty name, which then shows up in the comparison.
std::vector<std::string> Spawn(PatternsSpawner& spawner, int count) {
  std::vector<std::string> names;
  for (int i = 0; i < count; ++i) {
    engine::GameObject* copy = spawner.SpawnPattern();
    names.push_back(copy ? copy->name : "");
  }
  return names;
}

// Drops order and repeats, for tests that ask only which patterns can come up.
std::set<std::string> Distinct(const std::vector<std::string>& names) {
  return {names.begin(), names.end()};
}

// Keeps order and repeats, since a pattern's frequency shows as the number of its entries.
std::vector<std::string> Names(const PatternsSpawner::PatternList& list) {
  std::vector<std::string> names;
  for (const auto& templ : list) names.push_back(templ->root().name);
  return names;
}

// One pattern a difficulty in the common folder, named after its difficulty.
void AddOnePatternPerDifficulty(const TrackContent& content) {
  for (int d = 0; d < 4; ++d)
    content.AddPattern("Common/" + std::to_string(d), {.name = "D" + std::to_string(d)});
}

TEST(PatternsSpawner, DrawsTheDifficultyByTheLevelWeights) {
  TrackContent content;
  AddOnePatternPerDifficulty(content);
  // All weights at zero fall back to difficulty 0, and a single weight shuts out the rest. With
  // weights 1 and 1 the chance that one of the two never comes in 40 draws is negligible.
  struct Case {
    PatternsSpawner::Level weights;
    std::set<std::string> expected;
  } cases[] = {
      {Weights(0, 0, 0, 0), {"D0"}}, {Weights(1, 0, 0, 0), {"D0"}},
      {Weights(0, 1, 0, 0), {"D1"}}, {Weights(0, 0, 1, 0), {"D2"}},
      {Weights(0, 0, 0, 1), {"D3"}}, {Weights(1, 0, 0, 1), {"D0", "D3"}},
  };
  for (const Case& c : cases) {
    engine::Application app;
    engine::Random::Seed(3);
    PatternsSpawner& spawner = testing_support::AddSpawnerWithZone();
    spawner._levels = {c.weights};
    spawner.ResetAllNeededPatterns(LocationType::Center, 0);
    // Each list holds a single pattern here, so the rule against repeats has to give way when
    // there is no other candidate.
    EXPECT_EQ(Distinct(Spawn(spawner, 40)), c.expected);
  }
}

TEST(PatternsSpawner, ALevelBeyondTheListUsesTheLastEntry) {
  TrackContent content;
  AddOnePatternPerDifficulty(content);
  engine::Application app;
  PatternsSpawner& spawner = testing_support::AddSpawnerWithZone();
  spawner._levels = {Weights(1, 0, 0, 0), Weights(0, 1, 0, 0), Weights(0, 0, 1, 0)};
  spawner.ResetAllNeededPatterns(LocationType::Center, 1);
  EXPECT_EQ(Distinct(Spawn(spawner, 10)), std::set<std::string>{"D1"});
  // Index 7 is past the three entries, so the last one serves it; index 1 above still had its own.
  spawner.ResetAllNeededPatterns(LocationType::Center, 7);
  EXPECT_EQ(Distinct(Spawn(spawner, 10)), std::set<std::string>{"D2"});
}

TEST(PatternsSpawner, CandidatesAreCommonThenLocationPatternsByFrequency) {
  TrackContent content;
  content.AddPattern("Common/0", {.name = "A"});
  content.AddPattern("Common/0", {.name = "B", .frequency = 2});
  // Frequency 0 keeps a pattern out of the list altogether.
  content.AddPattern("Common/0", {.name = "Z", .frequency = 0});
  content.AddPattern("Harbor/0", {.name = "H"});
  content.AddPattern("Center/0", {.name = "C"});
  content.AddPattern("Harbor/1", {.name = "H1"});
  engine::Application app;
  PatternsSpawner& spawner = testing_support::AddSpawnerWithZone();
  spawner._levels = {Weights(1, 0, 0, 0)};

  spawner.ResetAllNeededPatterns(LocationType::Harbor, 0);
  // Common patterns come first, with B entered twice for its frequency of 2, and the location's
  // own pattern follows.
  EXPECT_EQ(Names(spawner.PatternsOfDifficulty(0)), (std::vector<std::string>{"A", "B", "B", "H"}));
  EXPECT_EQ(Names(spawner.PatternsOfDifficulty(1)), std::vector<std::string>{"H1"});
  spawner.ResetAllNeededPatterns(LocationType::Center, 0);
  EXPECT_EQ(Names(spawner.PatternsOfDifficulty(0)), (std::vector<std::string>{"A", "B", "B", "C"}));
  // The lists are rebuilt, not added to: H1 belonged to Harbor and is gone.
  EXPECT_TRUE(spawner.PatternsOfDifficulty(1).empty());
  // A location without a folder of its own still gets the common ones.
  spawner.ResetAllNeededPatterns(LocationType::Ghetto, 0);
  EXPECT_EQ(Names(spawner.PatternsOfDifficulty(0)), (std::vector<std::string>{"A", "B", "B"}));
}

TEST(PatternsSpawner, NeverRepeatsTheLastPatternWhenAnotherExists) {
  TrackContent content;
  content.AddPattern("Common/0", {.name = "A"});
  // B fills five of the six entries, so a plain draw would often repeat it. Barring the last name
  // forces the two to alternate.
  content.AddPattern("Common/0", {.name = "B", .frequency = 5});
  engine::Application app;
  engine::Random::Seed(11);
  PatternsSpawner& spawner = testing_support::AddSpawnerWithZone();
  spawner._levels = {Weights(1, 0, 0, 0)};
  spawner.ResetAllNeededPatterns(LocationType::Center, 0);
  const std::vector<std::string> names = Spawn(spawner, 30);
  for (size_t i = 1; i < names.size(); ++i) EXPECT_NE(names[i], names[i - 1]) << "spawn " << i;
  // The last name survives a new chain and a new level.
  spawner.ResetAllNeededPatterns(LocationType::Harbor, 1);
  // Starting a chain spawns its first pattern at once, so LastPatternName is already the new one
  // and must differ from the last of the 30.
  spawner.StartSpawning();
  EXPECT_NE(spawner.LastPatternName(), names.back());
}

TEST(PatternsSpawner, ShawarmaPatternsAreLimitedPerLevel) {
  TrackContent content;
  content.AddPattern("Common/0", {.name = "S", .shawarma = true});
  content.AddPattern("Common/0", {.name = "N1"});
  content.AddPattern("Common/0", {.name = "N2"});
  engine::Application app;
  engine::Random::Seed(5);
  PatternsSpawner& spawner = testing_support::AddSpawnerWithZone();
  spawner._levels = {Weights(1, 0, 0, 0)};
  // The limit counts spawns since the last reset, not entries in the list.
  spawner._maxShawarmasPerLevel = 2;
  spawner.ResetAllNeededPatterns(LocationType::Center, 0);

  // Each call draws 60 more patterns from the same spawner, so the count carries over from one
  // call to the next.
  auto shawarmas = [&] {
    const auto names = Spawn(spawner, 60);
    return std::count(names.begin(), names.end(), "S");
  };
  EXPECT_EQ(shawarmas(), 2);
  // The two allowed are used up, so S stays out of a further 60 draws.
  EXPECT_EQ(shawarmas(), 0);
  // A reset for the next level gives the allowance back.
  spawner.ResetAllNeededPatterns(LocationType::Center, 1);
  EXPECT_EQ(shawarmas(), 2);
}

TEST(PatternsSpawner, AvoidsShawarmaPatternsWhileTheHeroIsFlashing) {
  TrackContent content;
  content.AddPattern("Common/0", {.name = "S", .shawarma = true});
  content.AddPattern("Common/0", {.name = "N1"});
  content.AddPattern("Common/0", {.name = "N2"});
  engine::Application app;
  engine::Random::Seed(5);
  testing_support::AddIdleHero().isFlashing = true;
  PatternsSpawner& spawner = testing_support::AddSpawnerWithZone();
  spawner._levels = {Weights(1, 0, 0, 0)};
  // Set above the number of draws, so the limit cannot be what keeps S away; only the flashing
  // hero can.
  spawner._maxShawarmasPerLevel = 100;
  spawner.ResetAllNeededPatterns(LocationType::Center, 0);
  const auto names = Spawn(spawner, 60);
  EXPECT_EQ(std::count(names.begin(), names.end(), "S"), 0);
}

TEST(PatternsSpawner, PlacesAPatternOnTheLinesItFits) {
  TrackContent content;
  content.AddPattern("Common/0", {.name = "One", .lines = 1, .width = 6});
  content.AddPattern("Common/1", {.name = "Two", .lines = 2, .width = 6});
  content.AddPattern("Common/2", {.name = "Three", .lines = 3, .width = 6});
  struct Case {
    // The lines lie at -3.6, -1.9 and -0.2, and a pattern is placed by its lowest one. Two lines
    // fit from either of the lower two, three lines only from the bottom.
    PatternsSpawner::Level weights;
    std::set<float> heights;
  } cases[] = {
      {Weights(1, 0, 0, 0), {-3.6f, -1.9f, -0.2f}},
      {Weights(0, 1, 0, 0), {-3.6f, -1.9f}},
      {Weights(0, 0, 1, 0), {-3.6f}},
  };
  for (const Case& c : cases) {
    engine::Application app;
    engine::Random::Seed(2);
    PatternsSpawner& spawner = testing_support::AddSpawnerWithZone();
    spawner._levels = {c.weights};
    spawner.ResetAllNeededPatterns(LocationType::Center, 0);
    std::set<float> heights;
    for (int i = 0; i < 30; ++i) {
      const engine::Vec3 at = spawner.SpawnPattern()->transform().position();
      EXPECT_FLOAT_EQ(at.x, 3);  // half the box's width: the pattern starts at the zone
      // Rounded to one decimal so the heights compare equal to the literals above.
      heights.insert(std::round(at.y * 10) / 10);
    }
    EXPECT_EQ(heights, c.heights);
  }
}

TEST(PatternsSpawner, ChainsAPatternWhenTheLastLeavesTheZone) {
  TrackContent content;
  content.AddPattern("Common/0", {.name = "A"});
  content.AddPattern("Common/0", {.name = "B"});
  engine::Application app;
  PatternsSpawner& spawner = testing_support::AddSpawnerWithZone();
  spawner._levels = {Weights(1, 0, 0, 0)};
  spawner.ResetAllNeededPatterns(LocationType::Center, 0);
  auto count = [&] { return spawner.transform().childCount(); };
  // The spawner reacts to the contact ending, which physics reports only during a frame, so the
  // move alone would do nothing.
  auto leaveZone = [&](int child) {
    spawner.transform().GetChild(child)->SetPosition({-20, 0, 0});
    app.RunFrame();
  };

  spawner.StartSpawning();
  // The pattern needs a frame inside the zone first; without that contact there would be none to
  // end.
  app.RunFrame();
  EXPECT_EQ(count(), 1);
  leaveZone(0);
  EXPECT_EQ(count(), 2);

  // A new chain strips the old patterns, so their leaving makes nothing.
  spawner.StartSpawning();
  app.RunFrame();
  EXPECT_EQ(count(), 3);
  // Child 1 came from the first chain and was stripped by the restart; child 2 is the new chain's
  // pattern, and its leaving brings the fourth.
  leaveZone(1);
  EXPECT_EQ(count(), 3);
  leaveZone(2);
  EXPECT_EQ(count(), 4);

  // The chain is cut, so the last pattern leaves without a successor.
  spawner.StopSpawning();
  leaveZone(3);
  EXPECT_EQ(count(), 4);
}

TEST(PatternsSpawner, EmptyListsFallBackToTheNearestDifficulty) {
  TrackContent content;
  content.AddPattern("Common/0", {.name = "D0"});
  content.AddPattern("Common/2", {.name = "D2"});
  struct Case {
    PatternsSpawner::Level weights;
    std::string expected;
  } cases[] = {
      {Weights(0, 1, 0, 0), "D0"},  // equally near: the easier one
      {Weights(0, 0, 0, 1), "D2"},
  };
  for (const Case& c : cases) {
    engine::Application app;
    engine::LogCapture log;
    PatternsSpawner& spawner = testing_support::AddSpawnerWithZone();
    spawner._levels = {c.weights};
    spawner.ResetAllNeededPatterns(LocationType::Harbor, 0);
    // Reported by the reset, before any draw, and for difficulty 3 in both cases, even where its
    // weight is zero.
    EXPECT_TRUE(log.Contains(
        "[PatternsSpawner] No patterns of difficulty 3 for Harbor; its draws use the nearest "
        "difficulty that has some."));
    EXPECT_EQ(Distinct(Spawn(spawner, 5)), std::set<std::string>{c.expected});
  }
}

TEST(PatternsSpawner, NothingToSpawnIsLoggedAndStopsTheChain) {
  TrackContent content;
  engine::Application app;
  engine::LogCapture log;
  PatternsSpawner& spawner = testing_support::AddSpawnerWithZone();
  // No levels and no content at all: the reset has to survive both and only report them.
  spawner.ResetAllNeededPatterns(LocationType::Ghetto, 2);
  EXPECT_TRUE(
      log.Contains("[PatternsSpawner] No levels are set; every pattern is of difficulty 0."));
  spawner.StartSpawning();
  // The empty draw ends the chain with a message, and nothing is left under the spawner.
  EXPECT_EQ(spawner.transform().childCount(), 0);
  EXPECT_TRUE(log.Contains("[PatternsSpawner] No patterns to spawn in Ghetto; the chain stops."));

  // In test mode an empty list and a list with an empty entry both yield null instead of a
  // pattern; the second is also logged.
  spawner._isTestMode = true;
  EXPECT_EQ(spawner.SpawnPattern(), nullptr);
  spawner._testPatterns = {nullptr};
  EXPECT_EQ(spawner.SpawnPattern(), nullptr);
  EXPECT_TRUE(
      log.Contains("[PatternsSpawner] A test pattern is empty or has no Pattern on its root."));
}

TEST(PatternsSpawner, TestModeDrawsOnlyTheTestPatterns) {
  TrackContent content;
  content.AddPattern("Common/0", {.name = "Regular"});
  content.AddPattern("Trial", {.name = "T"});
  engine::Application app;
  PatternsSpawner& spawner = testing_support::AddSpawnerWithZone();
  spawner._levels = {Weights(1, 0, 0, 0)};
  spawner.ResetAllNeededPatterns(LocationType::Center, 0);
  // Switched on after the reset, so test mode is looked up at the draw and the lists already built
  // are passed over.
  spawner._isTestMode = true;
  spawner._testPatterns = {
      engine::resources::Load<engine::ObjectTemplate>("Prefabs/Patterns/Trial/T")};
  EXPECT_EQ(Distinct(Spawn(spawner, 5)), std::set<std::string>{"T"});
}

}  // namespace

namespace {

TEST(PatternsSpawner, ClearingTheRoadKeepsPatternRootsAndCountsNoLostMoney) {
  engine::Application app;
  VornController& hero = testing_support::AddIdleHero();
  PatternsSpawner& spawner = testing_support::AddSpawnerWithZone();
  engine::GameObject& root = engine::CreateObject("Pattern", &spawner.transform());
  // The root is put together by hand under the spawner, with one object of each kind that clearing
  // has to remove.
  root.AddComponent<Pattern>();
  std::vector<engine::Ref<engine::GameObject>> cleared;
  // The type appears only in the lambda's template parameters and cannot be deduced, so the calls
  // have to name it through operator().
  auto add = [&]<typename T>(const char* name) {
    engine::GameObject& object = engine::CreateObject(name, &root.transform());
    object.AddComponent<T>();
    cleared.emplace_back(&object);
  };
  add.operator()<GameObstacle>("Cones");
  add.operator()<Pedestrian>("Walker");
  add.operator()<BarrelEmitterTrigger>("Barrels");
  add.operator()<Bonus>("Money");
  // Lets the components start before they are cleared, so the bonus is removed as a live one.
  app.RunFrame();

  spawner.DestroyAllLevelObjects();
  app.RunFrame();
  for (const auto& object : cleared) EXPECT_EQ(object.Get(), nullptr);
  // Reading the root is valid only because clearing spares it: the pattern stays and just its
  // contents go.
  EXPECT_EQ(root.transform().childCount(), 0);
  // Money removed by clearing is not money the hero missed, so the bonus must not add to the loss
  // as it is destroyed.
  EXPECT_EQ(hero.LostMoney.State(), 0);
}

}  // namespace
