// What the physics world does to a body; the engine's own code and tests only.
#pragma once

#include "engine/physics/Rigidbody2D.h"

namespace engine::internal {

struct Rigidbody2DAccess {
  // Advances the body by `seconds` of scaled time; forces added since the last step act once.
  static void Integrate(Rigidbody2D& body, float seconds, Vec2 gravity) {
    body.Integrate(seconds, gravity);
  }
};

}  // namespace engine::internal
