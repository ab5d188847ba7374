/*
 * Registers the mask's fields and computes its clip rectangle; enabling a mask also makes sure the
 * render system exists.
 */
#include "engine/render/SpriteMask.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/meta/Type.h"
#include "engine/render/RenderSystem.h"

namespace engine {

VORN_TYPE(SpriteMask) {
  t.Base<Component>();
  t.Field("size", &SpriteMask::size);
  t.Field("offset", &SpriteMask::offset);
}

void SpriteMask::OnEnable() {
  RenderSystem::Current();
}

// Takes the bounding box of the four transformed corners: a unit square turned 45 degrees gives
// about 1.41 by 1.41.
Rect SpriteMask::WorldRect() const {
  const Vec2 half = size / 2;
  float minX = 0, minY = 0, maxX = 0, maxY = 0;
  bool first = true;
  for (const Vec2 corner : {Vec2{-half.x, -half.y}, Vec2{half.x, -half.y}, Vec2{half.x, half.y},
                            Vec2{-half.x, half.y}}) {
    const Vec2 p = transform().TransformPoint(Vec3(offset + corner)).xy();
    // The first corner seeds the bounds, as the initial zeros would pull in the world origin.
    minX = first ? p.x : std::min(minX, p.x);
    minY = first ? p.y : std::min(minY, p.y);
    maxX = first ? p.x : std::max(maxX, p.x);
    maxY = first ? p.y : std::max(maxY, p.y);
    first = false;
  }
  return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace engine
