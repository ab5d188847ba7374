/*
 * Picks the overlap test for the two kinds of shape; strict comparisons make shapes that only
 * touch count as apart.
 */
#include "engine/physics/WorldShape.h"

namespace engine {
namespace {

bool BoxBox(const WorldShape& a, const WorldShape& b) {
  return std::abs(a.center.x - b.center.x) < a.halfSize.x + b.halfSize.x &&
         std::abs(a.center.y - b.center.y) < a.halfSize.y + b.halfSize.y;
}

bool CircleCircle(const WorldShape& a, const WorldShape& b) {
  const Vec2 d = a.center - b.center;
  const float reach = a.radius + b.radius;
  return d.x * d.x + d.y * d.y < reach * reach;
}

bool BoxCircle(const WorldShape& box, const WorldShape& circle) {
  // A centre inside the box overlaps even when the circle has no radius.
  if (std::abs(circle.center.x - box.center.x) < box.halfSize.x &&
      std::abs(circle.center.y - box.center.y) < box.halfSize.y)
    return true;
  // The point of the box closest to the centre; std::clamp needs half sizes that are not negative.
  // For a box of half size 1 at the origin and a circle at (2, 0) it is (1, 0), so radius 1 misses
  // and 1.5 hits.
  const Vec2 nearest{
      std::clamp(circle.center.x, box.center.x - box.halfSize.x, box.center.x + box.halfSize.x),
      std::clamp(circle.center.y, box.center.y - box.halfSize.y, box.center.y + box.halfSize.y)};
  const Vec2 d = circle.center - nearest;
  return d.x * d.x + d.y * d.y < circle.radius * circle.radius;
}

}  // namespace

bool Overlaps(const WorldShape& a, const WorldShape& b) {
  if (a.kind == WorldShape::Kind::Box)
    return b.kind == WorldShape::Kind::Box ? BoxBox(a, b) : BoxCircle(a, b);
  // BoxCircle takes the box first, hence the swap.
  return b.kind == WorldShape::Kind::Box ? BoxCircle(b, a) : CircleCircle(a, b);
}

}  // namespace engine
