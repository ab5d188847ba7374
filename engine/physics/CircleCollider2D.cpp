/*
 * Scales the absolute local radius by the larger axis scale: radius 0.5 at scale (2, 3) becomes
 * 1.5 in the world.
 */
#include "engine/physics/CircleCollider2D.h"

#include "engine/meta/Type.h"

namespace engine {

VORN_TYPE(CircleCollider2D) {
  t.Base<Collider2D>();
  t.Field("radius", &CircleCollider2D::radius);
}

WorldShape CircleCollider2D::worldShape() const {
  const auto [center, scale] = WorldPlacement();
  return {WorldShape::Kind::Circle, center, {}, std::abs(radius) * std::max(scale.x, scale.y)};
}

}  // namespace engine
