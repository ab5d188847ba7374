/*
 * Turns a value and a list of milestones into a slider position with equal room for each
 * milestone, however far apart their numbers are. Show writes the texts first and then sets the
 * slider from Fraction.
 */
#include "game/screens/rewards/MilestoneView.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

namespace milestone_view {

namespace {
constexpr size_t kSliderEnd = 3;  // the fourth milestone ends the slider
}

void Show(const char* viewName, const std::vector<int>& milestones, int value,
          engine::Slider* slider, engine::Text* valueText,
          const std::vector<engine::Ref<engine::Text>>& checkPoints, int& max) {
  if (valueText) valueText->text = std::to_string(value);
  for (size_t i = 0; i < checkPoints.size() && i < kSliderEnd && i < milestones.size(); ++i)
    if (engine::Text* label = checkPoints[i].Get()) label->text = std::to_string(milestones[i]);
  if (milestones.size() <= kSliderEnd) {
    engine::Log::Errorf("{}: needs at least four milestones, the settings have {}", viewName,
                        milestones.size());
    return;
  }
  // Reached with four milestones or more; a shorter list leaves max and the slider as they were.
  max = milestones[kSliderEnd];
  if (slider) slider->SetValue(Fraction(milestones, value));
}

float Fraction(const std::vector<int>& milestones, int value) {
  const size_t segments = std::min(milestones.size(), kSliderEnd + 1);
  int from = 0;
  // With milestones 100, 300, 600, 1000 a value of 450 lies halfway from 300 to 600, in the third
  // segment: (2 + 0.5) / 4 = 0.625. A value of 300 gives exactly 0.5, and a negative one 0.
  for (size_t i = 0; i < segments; ++i) {
    const int to = milestones[i];
    if (value < to && to > from) {
      const float within = static_cast<float>(value - from) / static_cast<float>(to - from);
      return (static_cast<float>(i) + std::max(within, 0.0f)) / static_cast<float>(segments);
    }
    from = std::max(from, to);
  }
  // At or past the last segment, and also for an empty list.
  return 1;
}

}  // namespace milestone_view
