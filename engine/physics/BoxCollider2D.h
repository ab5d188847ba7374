// An axis-aligned box collider; the object's rotation is not applied to the box itself.
#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
 public:
  Vec2 size{1, 1};  // local units, scaled by the transform

  WorldShape worldShape() const override;
};

}  // namespace engine
