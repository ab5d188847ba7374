/*
 * Halves the absolute local size after scaling, since WorldShape holds half extents: a width of -4
 * at scale 3 gives 6.
 */
#include "engine/physics/BoxCollider2D.h"

#include "engine/meta/Type.h"

namespace engine {

VORN_TYPE(BoxCollider2D) {
  t.Base<Collider2D>();
  t.Field("size", &BoxCollider2D::size);
}

WorldShape BoxCollider2D::worldShape() const {
  const auto [center, scale] = WorldPlacement();
  return {WorldShape::Kind::Box,
          center,
          {std::abs(size.x) * scale.x / 2, std::abs(size.y) * scale.y / 2},
          0};
}

}  // namespace engine
