// One robber figure of the fight view: his per-level HP and fight time, and his animations, with
// the hit animation throttled so fast taps do not restart it every frame.
#pragma once

#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"

class RobberController : public engine::Component {
 public:
  // --- Scene data ---
  engine::Ref<engine::Animator> animator;  // "leftHit", "rightHit", "reset", "defeat", "survive"
  std::vector<int> healthInLevels;         // by level index; the last entry for higher levels
  std::vector<int> timeInLevels;           // whole seconds, indexed like healthInLevels
  float hitDelay = 0.583f;                 // seconds of game time between two hit animations

  float lastHitTime = 0;  // game time the last hit animation started

  void PlayLeftHit() { PlayHit("leftHit"); }
  void PlayRightHit() { PlayHit("rightHit"); }
  void ResetAnimations() { SetTrigger("reset"); }
  void PlayDefeat() { SetTrigger("defeat"); }
  void PlaySurvive() { SetTrigger("survive"); }

  int GetHealthOnLevel(int level) const { return AtLevel(healthInLevels, level); }
  int GetTimeOnLevel(int level) const { return AtLevel(timeInLevels, level); }

 private:
  void PlayHit(const char* trigger);
  void SetTrigger(const char* trigger);
  static int AtLevel(const std::vector<int>& values, int level);
};
