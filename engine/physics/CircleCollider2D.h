// A circle collider; a non-uniform scale stretches it by its larger axis.
#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

class CircleCollider2D : public Collider2D {
 public:
  float radius = 0.5f;  // local units, scaled by the transform

  WorldShape worldShape() const override;
};

}  // namespace engine
