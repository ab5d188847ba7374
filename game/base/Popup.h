// A short-lived floating text ("+50"): drifts along its own up axis, never above its ceiling, and
// is gone 5 seconds after it starts.
#pragma once

#include <limits>

#include "engine/core/Component.h"

class Popup : public engine::Component {
 public:
  static constexpr float kLifetimeSeconds = 5;

  float Speed = 0;  // world units per second along the object's up axis
  // World height the popup rises to and no further, so that a score stays under the HUD.
  float Ceiling = std::numeric_limits<float>::infinity();

  void SetSpeed(float speed) { Speed = speed; }

  void OnStart() override;
  void OnUpdate() override;
};
