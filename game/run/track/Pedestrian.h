// A pedestrian on the road: starts walking a random time after it comes into view (enters the
// camera's right-edge trigger).
#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"

class Pedestrian : public engine::Component {
 public:
  float MinDelay = 0;                      // seconds
  float MaxDelay = 0;                      // seconds
  engine::Ref<engine::Animator> Animator;  // has the trigger "Walk"

  void OnTriggerEnter2D(engine::Collider2D& other) override;

 private:
  engine::Routine WalkLater();
};
