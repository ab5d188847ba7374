/*
 * Checks that a text label shows a slider's position within its range as a whole percentage,
 * updated as frames run.
 */
#include "game/base/SliderValueText.h"

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

TEST(SliderValueTextTest, TheLabelShowsTheSlidersShareOfItsRange) {
  engine::Application app;
  engine::GameObject& track = engine::CreateObject("Volume");
  track.AddComponent<engine::RectTransform>();
  auto& slider = track.AddComponent<engine::Slider>();
  engine::GameObject& value = engine::CreateObject("VolumeValue");
  auto& label = value.AddComponent<engine::Text>();
  value.AddComponent<SliderValueText>()._slider = &slider;
  // The share is measured from the low end: 12.5 between 10 and 20 is 2.5 / 10, shown as 25 %.
  const std::tuple<float, float, float, const char*> cases[] = {
      {0, 1, 0.7f, "70 %"}, {0, 1, 0, "0 %"}, {0, 1, 1, "100 %"}, {10, 20, 12.5f, "25 %"}};
  for (const auto& [low, high, at, shown] : cases) {
    slider.minValue = low;
    slider.maxValue = high;
    slider.value = at;
    // The label is read after a frame, since setting the slider's fields does not itself touch the
    // text.
    app.RunFrame();
    EXPECT_EQ(label.text, shown);
  }
}

}  // namespace
