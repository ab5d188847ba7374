// Shows the chase progress on the hero's and the robbers' markers and the distance to the van
// in metres ("125 м").
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

class ProgressSlider : public engine::Component {
 public:
  engine::Ref<engine::Slider> vornSlider;
  engine::Ref<engine::Slider> robbersSlider;
  engine::Ref<engine::Text> DistanceText;

  void OnStart() override;
  void OnDestroy() override;

 private:
  void ProgressChanged(float v);
};
