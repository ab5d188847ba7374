/*
 * Checks the tuning values: how scores turn into stars, how speed rises with the loop, and which
 * values make loading fail. The first two tests work on plain settings objects in memory. The last
 * one writes altered copies of the game's own settings file to temporary content and loads them
 * through the resource system.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/meta/Registry.h"
#include "engine/resources/Resources.h"
#include "game/base/GameResources.h"
#include "game/base/Settings.h"
#include "tests/support/TempContent.h"

namespace {

TEST(Settings, StarsCountTheMilestonesReached) {
  Settings settings;
  settings.OverallScoreMilestones = {100, 500, 1000, 5000};
  settings.BestScoreMilestones = {100, 500, 1000, 5000};
  // A milestone counts once it is equalled: 99 gives no star and 100 gives one. A score of 700
  // passes 100 and 500 but not 1000, so two stars, and 99999 stays at four because there are four
  // milestones.
  const std::pair<int, int> cases[] = {{99, 0}, {100, 1}, {700, 2}, {5000, 4}, {99999, 4}};
  for (auto [score, stars] : cases) {
    EXPECT_EQ(settings.GetOverallScoreStars(score), stars) << score;
    EXPECT_EQ(settings.GetBestScoreStars(score), stars) << score;
  }
  EXPECT_EQ(Settings{}.GetBestScoreStars(1000), 0) << "no milestones, no stars";
}

TEST(Settings, GameSpeedGrowsWithTheLoop) {
  Settings settings;
  // With default settings the speed is 7.0 at loop 0 and 9.1 at loop 3, a gain of 2.1 over three
  // loops.
  EXPECT_FLOAT_EQ(settings.GameSpeedAtLoop(3), 9.1f);
  EXPECT_FLOAT_EQ(settings.GameSpeedAtLoop(0), 7.0f);
}

// A tuning value out of its range refuses the settings file with the file and the field named,
// as any broken content file is refused; the game's own values load.
TEST(Settings, AValueOutOfItsRangeRefusesTheFileNamingTheField) {
  // Starting from the real file means each case has just one replaced field to be refused for.
  std::ifstream file(std::string(VORN_SOURCE_DIR) + "/content/resources/Settings.json");
  const nlohmann::json game = nlohmann::json::parse(file);
  const struct {
    const char* field;
    nlohmann::json value;
  } cases[] = {{"MoneyLostPerLoop", -3},
               {"MoneyLostPerLoop", 0},
               {"CrashPenalty", -0.1},
               {"RunDistance", 0},
               {"BaseGameSpeed", -7},
               {"MaxDistance", 1},
               {"BestScoreMilestones", {300, 1000, 2500}},
               {"OverallScoreMilestones", {5000, 1000, 15000, 40000}},
               {"ObstaclesSpawnRate", {{"keys", nlohmann::json::array()}}},
               {"BonusesChance", {{"keys", {{{"time", 0}, {"value", 1.5}}}}}}};
  for (const auto& c : cases) {
    testing_support::TempContent content;
    nlohmann::json broken = game;
    broken["fields"][c.field] = c.value;
    content.Write("Settings.json", broken.dump());
    engine::Application app;
    try {
      engine::resources::Load<Settings>("Settings");
      ADD_FAILURE() << c.field << " " << c.value << " loaded";
    } catch (const engine::meta::LoadError& e) {
      const std::string message = e.what();
      EXPECT_NE(message.find("Settings.json"), std::string::npos) << message;
      // The quotes around the field make the whole name match, not just part of a longer one.
      EXPECT_NE(message.find(std::string("field '") + c.field + "'"), std::string::npos) << message;
    }
  }
  // The unchanged file goes through the same temporary content, which shows that the refusals
  // above come from the replaced values.
  testing_support::TempContent content;
  content.Write("Settings.json", game.dump());
  engine::Application app;
  EXPECT_NO_THROW(GameResources::GetSettings());
}

}  // namespace
