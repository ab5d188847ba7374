// The player's overall result against the overall-score milestones.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

class OverallScoreView : public engine::Component {
 public:
  engine::Ref<engine::Slider> _slider;
  engine::Ref<engine::Text> _currentScoreText;
  std::vector<engine::Ref<engine::Text>> _checkPoints{3};
  int _maxScore = 0;

  void OnStart() override { Refresh(); }
  // Shows the record as it is now (the end of a run calls it once the run is booked).
  void Refresh();
};
