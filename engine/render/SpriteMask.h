// A rectangle that clips the renderers set to show only inside a mask: those on its object and
// below it in the hierarchy, and, when none of their ancestors has a mask, the whole scene's.
// The rectangle is axis-aligned in world space; a rotated mask clips to its bounding box.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class SpriteMask : public Component {
 public:
  Vec2 size{1, 1};  // world units at scale 1, centred on the object's position plus offset
  Vec2 offset;

  void OnEnable() override;
  Rect WorldRect() const;
};

}  // namespace engine
