#include "game/run/hero/DistanceCovered.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "tests/support/RunFixture.h"

namespace {

TEST(DistanceCoveredTest, CountsWholeMetresOnlyWhileTheHeroRuns) {
  testing_support::RunFixture run;
  engine::GameObject& label = engine::CreateObject("Covered");
  auto& text = label.AddComponent<engine::Text>();
  auto& covered = label.AddComponent<DistanceCovered>();
  covered._destanceText = &text;
  covered._metersPerSec = 12.9f;
  run.RunSeconds(1);
  EXPECT_EQ(text.text, "12м");
  run.hero().SpeedMultiplyer = 0;
  const float metres = covered._metersCovered;
  run.RunSeconds(1);
  EXPECT_FLOAT_EQ(covered._metersCovered, metres);
}

}  // namespace
