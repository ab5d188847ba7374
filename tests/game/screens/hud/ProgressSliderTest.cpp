/*
 * Drives the hero's Progress state and checks that a change reaches both sliders and the distance
 * text at once, without another frame.
 */
#include "game/screens/hud/ProgressSlider.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "tests/support/RunFixture.h"

namespace {

TEST(ProgressSliderTest, BothMarkersFollowTheProgressAndTheTextShowsTheMetresToTheVan) {
  testing_support::RunFixture run;
  run.settings().MaxDistance = 250;
  VornController& hero = run.hero();
  hero.SpeedMultiplyer = 0;  // no progress of its own while the cases are read
  engine::GameObject& panel = engine::CreateObject("Progress");
  auto& vorn = engine::CreateObject("Vorn", &panel.transform()).AddComponent<engine::Slider>();
  auto& robbers =
      engine::CreateObject("Robbers", &panel.transform()).AddComponent<engine::Slider>();
  auto& text = engine::CreateObject("Text", &panel.transform()).AddComponent<engine::Text>();
  auto& view = panel.AddComponent<ProgressSlider>();
  view.vornSlider = &vorn;
  view.robbersSlider = &robbers;
  view.DistanceText = &text;
  // Set before the first frame, so the view has to show a state that was already there: 250 × (1 −
  // 0.5) = 125.
  hero.Progress.SetState(0.5f);
  run.RunFrame();
  EXPECT_EQ(text.text, "125 м");
  // The text is 250 × (1 − progress) to the nearest metre: 0.99 leaves about 2.5 and shows 2, 0.01
  // leaves about 247.5 and shows 248. Neither cutting off the fraction nor rounding up would give
  // both.
  const struct {
    float progress;
    const char* shown;
  } cases[] = {{1, "0 м"}, {0.99f, "2 м"}, {0.01f, "248 м"}};
  for (const auto& c : cases) {
    hero.Progress.SetState(c.progress);
    EXPECT_EQ(text.text, c.shown) << c.progress;
    EXPECT_FLOAT_EQ(vorn.value, c.progress);
    EXPECT_FLOAT_EQ(robbers.value, c.progress);
  }
}

}  // namespace
