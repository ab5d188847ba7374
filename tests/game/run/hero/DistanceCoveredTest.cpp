/*
 * Checks that the label's metre count is a running total that survives the hero's own distance
 * starting again at zero with each loop. The one test runs a first loop, a standstill and the
 * beginning of a second loop, comparing the total after each.
 */
#include "game/run/hero/DistanceCovered.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "tests/support/RunFixture.h"

namespace {

TEST(DistanceCoveredTest, AddsUpTheHerosMetresOverEveryLoop) {
  testing_support::RunFixture run;
  engine::GameObject& label = engine::CreateObject("Covered");
  auto& text = label.AddComponent<engine::Text>();
  auto& covered = label.AddComponent<DistanceCovered>();
  covered._destanceText = &text;
  run.RunSeconds(1.3f);
  const float firstLoop = run.hero().DistanceProgress.State();
  ASSERT_GT(firstLoop, 0);
  EXPECT_FLOAT_EQ(covered._metersCovered, firstLoop);
  EXPECT_EQ(text.text, std::to_string(static_cast<long long>(std::nearbyint(firstLoop))) + "м");
  run.hero().SpeedMultiplyer = 0;
  run.RunSeconds(1);
  EXPECT_FLOAT_EQ(covered._metersCovered, firstLoop) << "no metres while the hero stands";
  run.hero().DistanceProgress.SetState(0);  // a won fight starts the next loop
  run.hero().SpeedMultiplyer = 1;
  run.RunSeconds(0.5f);
  // Progress fell from firstLoop to 0, and that drop must not be subtracted: the total is the
  // whole first loop plus what the second has reached so far.
  EXPECT_FLOAT_EQ(covered._metersCovered, firstLoop + run.hero().DistanceProgress.State());
}

}  // namespace
