// The gun on the van: fires at random pauses while the hero is close enough (Progress above 0.3).
// The "Fire" animation releases the bullet through BulletsEmmiter.
#pragma once

#include "engine/animation/Animator.h"
#include "game/base/Singleton.h"

class GunController : public Singleton<GunController> {
 public:
  // The hero must be closer than this (Progress above it) for a shot.
  static constexpr float kMinProgressToFire = 0.3f;
  // Seconds that `firing` stays true after a shot.
  static constexpr float kFiringSeconds = 7;

  float FireRateMin = 2;  // seconds, shortest pause between two shots
  float FireRateMax = 5;  // seconds, longest pause
  engine::Ref<engine::Animator> Animator;
  bool firing = false;

  void OnStart() override;

 private:
  engine::Routine Fire();
  void StartFire();
  engine::Routine Reset();
};
