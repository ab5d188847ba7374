/*
 * Checks that the switcher shows one background at a time, made from the template listed for the
 * location and placed under its own object. A location that cannot supply a background leaves the
 * current one standing and is logged.
 */
#include "game/run/track/BackgroundSwitcher.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "tests/support/TempContent.h"

namespace {

// Writes a template that holds nothing but its name and a position, then loads it through the
// resource system as the game would. The name is what tells the backgrounds apart in the checks.
std::shared_ptr<engine::ObjectTemplate> Background(const testing_support::TempContent& content,
                                                   const std::string& name) {
  content.Write("Prefabs/Bg/" + name + ".json", R"({"type": "ObjectTemplate", "root": {"name": ")" +
                                                    name + R"(", "position": [0, 2]}})");
  return engine::resources::Load<engine::ObjectTemplate>("Prefabs/Bg/" + name);
}

struct SwitcherCase : testing::Test {
  testing_support::TempContent content;
  engine::Application app;
  BackgroundSwitcher& switcher = []() -> BackgroundSwitcher& {
    engine::GameObject& object = engine::CreateObject("Backgrounds");
    object.transform().SetLocalPosition({1, 0, 0});
    return object.AddComponent<BackgroundSwitcher>();
  }();
};

TEST_F(SwitcherCase, ReplacesTheBackgroundWithTheLocationsOwn) {
  switcher._locationBackgrounds = {{LocationType::Center, Background(content, "Streets")},
                                   {LocationType::Harbor, Background(content, "Docks")}};
  switcher.SetLocation(LocationType::Center);
  engine::GameObject* streets = switcher.CurrentBackground();
  ASSERT_NE(streets, nullptr);
  EXPECT_EQ(streets->name, "Streets");
  // The switcher stands at x = 1 and the template at y = 2, which together give (1, 2, 0).
  EXPECT_EQ(streets->transform().position(), (engine::Vec3{1, 2, 0}));  // the template's placement

  switcher.SetLocation(LocationType::Harbor);
  // The child count is read after a frame, when the removal of the replaced background is
  // complete.
  app.RunFrame();
  EXPECT_EQ(switcher.CurrentBackground()->name, "Docks");
  EXPECT_EQ(switcher.transform().childCount(), 1);
}

TEST_F(SwitcherCase, ALocationWithoutABackgroundKeepsTheCurrentOne) {
  // Harbor has no entry at all, while Ghetto has one with a null template. These are two separate
  // cases, each with its own message.
  switcher._locationBackgrounds = {{LocationType::Center, Background(content, "Streets")},
                                   {LocationType::Ghetto, nullptr}};
  switcher.SetLocation(LocationType::Center);
  // Starts after the first switch, which succeeds, so only the two failing ones are captured.
  engine::LogCapture log;
  switcher.SetLocation(LocationType::Harbor);
  switcher.SetLocation(LocationType::Ghetto);
  app.RunFrame();
  // Both failed switches must leave the streets in place, even after a frame in which a removal
  // would have taken effect.
  EXPECT_EQ(switcher.CurrentBackground()->name, "Streets");
  EXPECT_TRUE(
      log.Contains("[BackgroundSwitcher] No background for Harbor; the current one stays."));
  EXPECT_TRUE(log.Contains("[BackgroundSwitcher] The background entry of Ghetto has no template."));
}

}  // namespace
