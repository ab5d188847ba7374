// Orthographic camera: world <-> screen (pixels, origin bottom left) <-> viewport (0..1).
// The main camera is the first live camera on an object tagged "MainCamera".
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Camera : public Component {
 public:
  float orthographicSize = 5;  // half the view height, in world units
  // A screen narrower than this (width over height) sees more height rather than less width, so
  // what the view's sides show stays on screen; 0 keeps the height whatever the screen.
  float minimumAspect = 0;
  Color backgroundColor{0.1f, 0.1f, 0.12f, 1};

  static Camera* main();

  Vec2 ScreenSize() const;
  float aspect() const;
  // Visible world rectangle.
  Rect WorldRect() const;
  Vec3 WorldToScreenPoint(Vec3 world) const;
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  Vec3 WorldToViewportPoint(Vec3 world) const;
  Vec3 ViewportToWorldPoint(Vec3 viewport) const;
};

}  // namespace engine
