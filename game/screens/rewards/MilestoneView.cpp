#include "game/screens/rewards/MilestoneView.h"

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
  max = milestones[kSliderEnd];
  if (slider && max > 0) slider->SetValue(static_cast<float>(value) / static_cast<float>(max));
}

}  // namespace milestone_view
