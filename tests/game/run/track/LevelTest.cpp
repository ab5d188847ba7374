/*
 * Checks that Level holds the current level number and location and passes both on to the pattern
 * spawner and the background switcher. AddLocations writes templates whose names carry their
 * location and difficulty, so the name of a spawned pattern or background tells which data was in
 * use. Content has to be written before Track is built, because Track loads the backgrounds, and
 * the Level is added last, when its two partners exist.
 */
#include "game/run/track/Level.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "tests/support/TrackFixture.h"
#include "game/run/track/BackgroundSwitcher.h"
#include "game/run/track/PatternsSpawner.h"

namespace {

using testing_support::TrackContent;

// Patterns "<location><difficulty>" in each location's folders, backgrounds "Bg<location>".
void AddLocations(const TrackContent& content) {
  // Two patterns a location, such as Harbor0 and Harbor1, and one background, such as BgHarbor.
  for (const char* location : {"Center", "Harbor", "Ghetto"}) {
    for (int d = 0; d < 2; ++d)
      content.AddPattern(std::string(location) + "/" + std::to_string(d),
                         {.name = location + std::to_string(d)});
    content.Write(
        std::string("Prefabs/Bg/") + location + ".json",
        std::string(R"({"type": "ObjectTemplate", "root": {"name": "Bg)") + location + R"("}})");
  }
}

struct Track {
  PatternsSpawner& spawner = testing_support::AddSpawnerWithZone();
  BackgroundSwitcher& switcher =
      engine::CreateObject("Backgrounds").AddComponent<BackgroundSwitcher>();

  Track() {
    // The first entry draws only difficulty 0 and the second only difficulty 1, so the digit in a
    // pattern's name shows which entry served it.
    PatternsSpawner::Level first, second;
    first._difficulty0._spawnFrequency = 1;
    second._difficulty1._spawnFrequency = 1;
    spawner._levels = {first, second};
    for (LocationType location : {LocationType::Center, LocationType::Harbor, LocationType::Ghetto})
      switcher._locationBackgrounds.push_back(
          {location, engine::resources::Load<engine::ObjectTemplate>(
                         "Prefabs/Bg/" + std::string(ToString(location)))});
  }
  Level& AddLevel() { return engine::CreateObject("Level").AddComponent<Level>(); }
  std::string Background() const {
    // An empty name stands for no background, so a comparison fails instead of reading through
    // null.
    return switcher.CurrentBackground() ? switcher.CurrentBackground()->name : "";
  }
};

TEST(Level, StartsAtLevelZeroInTheCentre) {
  TrackContent content;
  AddLocations(content);
  engine::Application app;
  Track track;
  Level& level = track.AddLevel();
  EXPECT_EQ(level.CurrentLevel(), 0);
  EXPECT_EQ(level.Location(), LocationType::Center);
  // No frame has run yet: adding the Level is enough to load the patterns and the background.
  EXPECT_EQ(track.spawner.SpawnPattern()->name, "Center0");
  EXPECT_EQ(track.Background(), "BgCenter");
}

TEST(Level, NextLevelMovesOneLevelOnIntoAnotherLocation) {
  TrackContent content;
  AddLocations(content);
  for (LocationType start : {LocationType::Center, LocationType::Harbor, LocationType::Ghetto}) {
    engine::Application app;
    engine::Random::Seed(9);
    Track track;
    Level& level = track.AddLevel();
    level.SetLevel(4, start);
    std::set<LocationType> reached;
    for (int i = 0; i < 30; ++i) {
      // Goes back to level 4 at the same start, so each of the 30 draws is a fresh choice between
      // the other two locations.
      level.SetLevel(4, start);
      level.NextLevel();
      EXPECT_EQ(level.CurrentLevel(), 5);
      EXPECT_NE(level.Location(), start);
      reached.insert(level.Location());
    }
    // Both other locations must turn up, so the move is a draw and not a fixed order.
    EXPECT_EQ(reached.size(), 2u) << ToString(start);
  }
}

TEST(Level, SetLevelLogsAndReloadsPatternsAndBackground) {
  TrackContent content;
  AddLocations(content);
  engine::Application app;
  Track track;
  Level& level = track.AddLevel();
  engine::LogCapture log;
  level.SetLevel(3, LocationType::Ghetto);
  EXPECT_TRUE(log.Contains("Ghetto - location"));
  // Level 3 is past the spawner's two entries: the last one (difficulty 1) serves it.
  EXPECT_EQ(track.spawner.SpawnPattern()->name, "Ghetto1");
  app.RunFrame();
  EXPECT_EQ(track.Background(), "BgGhetto");
  // The replaced background is gone after the frame and not left beneath the new one.
  EXPECT_EQ(track.switcher.transform().childCount(), 1);
}

}  // namespace
