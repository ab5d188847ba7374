/*
 * Checks the label that shows the hero's distance in whole metres. The view gets its Text before
 * the first frame, and after that frame it follows DistanceProgress directly, so the label is read
 * right after SetState. The second test lets the hero really run and compares the label with the
 * one on the result screen.
 */
#include "game/screens/hud/DistanceView.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "game/run/hero/DistanceCovered.h"
#include "tests/support/RunFixture.h"

namespace {

TEST(DistanceViewTest, ShowsTheDistanceAtOnceAndRoundsHalvesToEven) {
  testing_support::RunFixture run;
  VornController& hero = run.hero();
  hero.DistanceProgress.SetState(0);
  engine::GameObject& label = engine::CreateObject("Distance");
  auto& text = label.AddComponent<engine::Text>();
  label.AddComponent<DistanceView>().Text = &text;
  run.RunFrame();
  hero.SpeedMultiplyer = 0;  // hold the distance still while the cases are read
  const struct {
    float distance;
    // Halves go to the even neighbour, so 12.5 drops to 12 but 13.5 rises to 14; rounding halves
    // up would show 13 for the first.
    const char* shown;
  } cases[] = {{12.5f, "12м"}, {13.5f, "14м"}, {12.4f, "12м"}, {299.6f, "300м"}};
  // The hero moved during that one frame, but by less than half a metre, so the label still reads
  // zero.
  EXPECT_EQ(text.text, "0м");
  for (const auto& c : cases) {
    hero.DistanceProgress.SetState(c.distance);
    EXPECT_EQ(text.text, c.shown) << c.distance;
  }
}

// The result screen's distance is the HUD's: both round the same metres.
TEST(DistanceViewTest, ReadsAsTheResultScreensDistanceInTheFirstLoop) {
  testing_support::RunFixture run;
  engine::GameObject& result = engine::CreateObject("Covered");
  auto& covered = result.AddComponent<engine::Text>();
  result.AddComponent<DistanceCovered>()._destanceText = &covered;
  engine::GameObject& hud = engine::CreateObject("Hud");
  auto& text = hud.AddComponent<engine::Text>();
  hud.AddComponent<DistanceView>().Text = &text;
  run.RunSeconds(1.3f);
  // Without this the two labels could agree merely because both still read zero.
  ASSERT_GT(run.hero().DistanceProgress.State(), 0);
  EXPECT_EQ(covered.text, text.text);
}

}  // namespace
