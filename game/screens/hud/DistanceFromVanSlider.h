// Fills from 0 towards 1 as the hero runs towards the distance at which the fight starts.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Slider.h"

class DistanceFromVanSlider : public engine::Component {
 public:
  float _initialDistanceToMiniame = 0;
  engine::Ref<engine::Slider> _slider;
  int _minigamePos = 0;

  void OnStart() override;
  void OnUpdate() override;

 private:
  float DistanceToMinigame() const;
};
