// The opening logos: their animation plays once per launch of the application; every later load
// of the game scene, and every load while logos are switched off in the settings, hides them at
// once.
#pragma once

#include "engine/core/Component.h"

class BeginningLogos : public engine::Component {
 public:
  void OnCreate() override;
  void OnEnable() override { TrySkipLogos(); }

  // Called by the end of the logo animation.
  void FinishAnimation();
  void TrySkipLogos();

  // Once per process: survives scene loads, not stored.
  inline static bool _isLogosAnimationFinished = false;
};
