// The bonus magnet on the hero: while enabled (during a shawarma run) it pulls the bonuses within
// collectDistance towards the hero and takes those that come close.
#pragma once

#include "engine/core/Component.h"

class BonusCollector : public engine::Component {
 public:
  // World units per second at which a bonus is pulled in.
  static constexpr float kPullSpeed = 15;
  // A bonus this close (world units) is taken without touching the hero's collider.
  static constexpr float kTakeDistance = 0.25f;

  float collectDistance = 0;  // world units

  void OnUpdate() override;
};
