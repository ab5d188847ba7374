// Scrolls its object to the left with the road: hero's speed x speed multiplier x game speed x its
// own factor. It can wait until it reaches the camera's right edge, and can keep the multiplier
// it started with (so it keeps going while the fight stops the road).
#pragma once

#include "common/flags/GenericFlag.h"
#include "engine/core/Component.h"

class Paralax : public engine::Component {
 public:
  static constexpr const char* kRightEdgeTag = "RightCameraCornerTrigger";

  // Turns true the first frame the object moves and stays so.
  com::veltorn::common::flags::GenericFlag<bool> IsMoving{"IsMoving", false};
  float MoveSpeedCoef = 1;
  bool _isMovingAfterTrigger = false;
  bool _isMovingDespiteGlobalSpeed = false;

  void OnStart() override;
  void OnUpdate() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

 private:
  bool _isTriggered = false;
  float _initialGlobalSpeeMultiplier = 1;
};
