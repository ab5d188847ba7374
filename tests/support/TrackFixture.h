// Pieces of a run's track for tests: a hero that stands still while tests set his values, and
// pattern templates written into a temporary content folder next to the real settings.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "game/run/hero/VornController.h"
#include "tests/support/TempContent.h"
#include "game/run/track/PatternsSpawner.h"

namespace testing_support {

// Reads no input and adds no progress or distance, so Speed and SpeedMultiplyer stay as set.
VornController& AddIdleHero();

struct PatternSpec {
  std::string name;
  int frequency = 1;
  int lines = 1;
  bool shawarma = false;
  float width = 4;  // of the box collider the spawn zone watches
};

class TrackContent : public TempContent {
 public:
  TrackContent();
  // `folder` below "Prefabs/Patterns/", for example "Common/0" or "Harbor/2".
  void AddPattern(std::string_view folder, const PatternSpec& pattern) const;
};

// A spawner with a spawn zone of the given width at the origin (the zone has no body, the
// patterns have theirs).
::PatternsSpawner& AddSpawnerWithZone(float zoneWidth = 1);

}  // namespace testing_support
