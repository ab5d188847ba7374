/*
 * Checks a robber's health and time for each level, first on a controller filled by hand and then
 * through the loading of a template whose lists are partly empty.
 */
#include "game/minigames/fight/RobberController.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Application.h"
#include "engine/meta/Registry.h"
#include "engine/resources/Resources.h"
#include "tests/support/TempContent.h"

namespace {

TEST(RobberControllerTest, ALevelPastTheListsEndUsesTheLastEntry) {
  RobberController robber;
  robber.healthInLevels = {40, 60, 90};
  robber.timeInLevels = {12, 10};
  const struct {
    // Each list is clamped by its own length: level 2 still has its own health, 90, but is past
    // the two times and gets the last one, 10.
    int level, health, seconds;
  } cases[] = {{0, 40, 12}, {1, 60, 10}, {2, 90, 10}, {7, 90, 10}};
  for (const auto& c : cases) {
    EXPECT_EQ(robber.GetHealthOnLevel(c.level), c.health) << c.level;
    EXPECT_EQ(robber.GetTimeOnLevel(c.level), c.seconds) << c.level;
  }
}

TEST(RobberControllerTest, ARobberWithoutHpOrTimeIsRefusedNamingTheFileAndTheField) {
  for (const char* field : {"healthInLevels", "timeInLevels"}) {
    engine::Application app;
    testing_support::TempContent content;
    std::string fields = R"({"healthInLevels": [50], "timeInLevels": [10]})";
    // Skips the field's name and the three characters of quote, colon and space after it, then
    // swaps the four of `[50]` or `[10]` for an empty list. New test values need the same width.
    fields.replace(fields.find(field) + std::string(field).size() + 3, 4, "[]");
    content.Write("Prefabs/Robber.json",
                  R"({"type": "ObjectTemplate", "root": {"name": "Robber", "components": [
                     {"type": "RobberController", "fields": )" +
                      fields + "}]}}");
    std::string error;
    try {
      engine::resources::Load<engine::ObjectTemplate>("Prefabs/Robber");
    } catch (const engine::meta::LoadError& e) {
      error = e.what();
    }
    EXPECT_NE(error.find("Prefabs/Robber.json"), std::string::npos) << error;
    EXPECT_NE(error.find(std::string("'") + field + "'"), std::string::npos) << error;
  }
}

}  // namespace
