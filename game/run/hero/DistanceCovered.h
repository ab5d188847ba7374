// Counts the metres the hero ran since the game scene loaded, in the HUD's own metres: the loop's
// distance the HUD shows, added up over the loops (each fight starts the HUD's count again), and
// shows them as the HUD does ("12м").
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Text.h"

class DistanceCovered : public engine::Component {
 public:
  engine::Ref<engine::Text> _destanceText;
  float _metersCovered = 0;

  void OnUpdate() override;

 private:
  float _earlierLoops = 0;  // metres of the loops before the one under way
  float _lastDistance = 0;  // the hero's distance seen last frame
};
