// A label beside a slider that shows its value as a share of its range: "70 %".
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Slider.h"

class SliderValueText : public engine::Component {
 public:
  engine::Ref<engine::Slider> _slider;

  void OnUpdate() override;
};
