// Shared by the best-result and overall-result views: a value on a slider whose end is the fourth
// milestone, with the first three milestones written at their check points, a quarter of the
// slider apart: the bar reaches a check point's label when the value reaches its milestone.
#pragma once

#include <vector>

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace milestone_view {

// Writes what it can and logs an error when the list has fewer than four milestones.
void Show(const char* viewName, const std::vector<int>& milestones, int value,
          engine::Slider* slider, engine::Text* valueText,
          const std::vector<engine::Ref<engine::Text>>& checkPoints, int& max);

// Where `value` sits on the slider (0..1): each of the first four milestones ends a quarter of
// it, the value placed in proportion within its quarter.
float Fraction(const std::vector<int>& milestones, int value);

}  // namespace milestone_view
