// A collider's shape in world space for one physics step, and the exact overlap test of two
// shapes. Boxes stay axis-aligned: the object's rotation moves their centre but does not turn them.
#pragma once

#include "engine/core/Math.h"

namespace engine {

struct WorldShape {
  enum class Kind { Box, Circle };

  Kind kind = Kind::Box;
  Vec2 center;
  Vec2 halfSize;     // boxes
  float radius = 0;  // circles

  // The axis-aligned bounds the broad phase sorts by.
  Rect Bounds() const {
    const Vec2 half = kind == Kind::Box ? halfSize : Vec2{radius, radius};
    return {center.x - half.x, center.y - half.y, half.x * 2, half.y * 2};
  }
};

// True when the shapes share area; shapes that only touch do not overlap.
bool Overlaps(const WorldShape& a, const WorldShape& b);

}  // namespace engine
