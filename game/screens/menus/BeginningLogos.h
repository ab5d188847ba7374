// The opening logos: their animation plays once per launch of the application, and a click, a
// touch or a key cuts it short; every later load of the game scene, and every load while logos
// are switched off in the settings, hides them at once.
#pragma once

#include "engine/core/Component.h"

class BeginningLogos : public engine::Component {
 public:
  void OnCreate() override;
  void OnEnable() override { TrySkipLogos(); }
  void OnUpdate() override;

  // Called by the end of the logo animation.
  void FinishAnimation();
  void TrySkipLogos();

  // Once per process: survives scene loads, not stored.
  inline static bool _isLogosAnimationFinished = false;
};
