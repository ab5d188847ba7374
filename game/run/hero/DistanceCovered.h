// Counts the metres run since the game scene loaded, at a fixed rate scaled by the hero's run
// factor, and shows them whole ("12м").
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Text.h"

class DistanceCovered : public engine::Component {
 public:
  engine::Ref<engine::Text> _destanceText;
  float _metersPerSec = 0;
  float _metersCovered = 0;

  void OnUpdate() override;
};
