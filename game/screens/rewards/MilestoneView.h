// Shared by the best-result and overall-result views: a value on a slider whose end is the fourth
// milestone, with the first three milestones written at their check points.
#pragma once

#include <vector>

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace milestone_view {

// Writes what it can and logs an error when the list has fewer than four milestones.
void Show(const char* viewName, const std::vector<int>& milestones, int value,
          engine::Slider* slider, engine::Text* valueText,
          const std::vector<engine::Ref<engine::Text>>& checkPoints, int& max);

}  // namespace milestone_view
