#include "game/run/hero/DistanceCovered.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "game/screens/hud/DistanceView.h"
#include "tests/support/RunFixture.h"

namespace {

// The result screen's distance is the HUD's: the same metres, added up over the loops.
TEST(DistanceCoveredTest, CountsTheHudsMetresOverEveryLoop) {
  testing_support::RunFixture run;
  engine::GameObject& label = engine::CreateObject("Covered");
  auto& text = label.AddComponent<engine::Text>();
  auto& covered = label.AddComponent<DistanceCovered>();
  covered._destanceText = &text;
  engine::GameObject& hud = engine::CreateObject("Hud");
  auto& hudText = hud.AddComponent<engine::Text>();
  hud.AddComponent<DistanceView>().Text = &hudText;
  run.RunSeconds(1.3f);
  ASSERT_GT(run.hero().DistanceProgress.State(), 0);
  EXPECT_EQ(text.text, hudText.text) << "one loop: both read the same";
  const float firstLoop = run.hero().DistanceProgress.State();
  run.hero().SpeedMultiplyer = 0;
  run.RunSeconds(1);
  EXPECT_FLOAT_EQ(covered._metersCovered, firstLoop) << "no metres while the hero stands";
  run.hero().DistanceProgress.SetState(0);  // a won fight starts the next loop
  run.hero().SpeedMultiplyer = 1;
  run.RunSeconds(0.5f);
  EXPECT_FLOAT_EQ(covered._metersCovered, firstLoop + run.hero().DistanceProgress.State());
}

}  // namespace
