/*
 * Builds the hero, pattern templates and spawner that track tests run on, writing the templates as
 * JSON into a temporary content folder.
 */
#include "tests/support/TrackFixture.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"

namespace testing_support {

VornController& AddIdleHero() {
  auto& hero = engine::CreateObject("Hero").AddComponent<VornController>();
  hero.IsInputWorking = false;
  hero.CanDistanceProgressIncrease = false;
  return hero;
}

TrackContent::TrackContent() {
  // The real settings are copied because the temporary folder replaces the whole content directory
  // while the fixture lives.
  std::ifstream settings(std::string(VORN_SOURCE_DIR) + "/content/resources/Settings.json");
  std::stringstream text;
  text << settings.rdbuf();
  Write("Settings.json", text.str());
}

void TrackContent::AddPattern(std::string_view folder, const PatternSpec& pattern) const {
  // In the format string, doubled braces stand for single ones. Folder "Common/0" and name "A"
  // give Prefabs/Patterns/Common/0/A.json, by default with a box 4 wide and 1 high.
  Write(fmt::format("Prefabs/Patterns/{}/{}.json", folder, pattern.name),
        fmt::format(R"({{"type": "ObjectTemplate", "root": {{"name": "{}", "components": [
          {{"type": "Pattern", "fields": {{"_frequency": {}, "_linesCovered": {}, "_isShawarma": {}}}}},
          {{"type": "BoxCollider2D", "fields": {{"size": [{}, 1], "isTrigger": true}}}},
          {{"type": "Rigidbody2D", "fields": {{"bodyType": "Kinematic", "gravityScale": 0}}}}]}}}})",
                    pattern.name, pattern.frequency, pattern.lines, pattern.shawarma, pattern.width));
}

::PatternsSpawner& AddSpawnerWithZone(float zoneWidth) {
  engine::GameObject& object = engine::CreateObject("PatternsSpawner");
  auto& zone = object.AddComponent<engine::BoxCollider2D>();
  zone.isTrigger = true;
  zone.size = {zoneWidth, 20};
  // The spawner is added last, when its zone already has its size and trigger flag.
  return object.AddComponent<::PatternsSpawner>();
}

}  // namespace testing_support
