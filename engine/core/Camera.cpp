/*
 * Turns the screen size and the transform's position into a visible world rectangle, and converts
 * points through it. WorldRect is worked out anew on each call, and the viewport conversions are
 * linear maps into and out of it; the screen conversions add a scale by the screen size in pixels.
 * The transform's rotation and scale play no part.
 */
#include "engine/core/Camera.h"

#include "engine/core/World.h"
#include "engine/meta/Type.h"

namespace engine {

// Through the few cameras rather than every object's tag: the first object tagged "MainCamera"
// whose first camera is enabled.
Camera* Camera::main() {
  Camera* found = nullptr;
  VisitObjectsOfType<Camera>(true, [&](Camera& camera) {
    const GameObject& object = camera.gameObject();
    if (object.CompareTag("MainCamera") && object.activeInHierarchy() && camera.enabled() &&
        object.GetComponent<Camera>() == &camera)
      found = &camera;
    return !found;
  });
  return found;
}

Vec2 Camera::ScreenSize() const {
  return Application::Current().backend().ScreenSize();
}

float Camera::aspect() const {
  const Vec2 size = ScreenSize();
  // A screen without height counts as square, which avoids a division by zero.
  return size.y > 0 ? size.x / size.y : 1;
}

Rect Camera::WorldRect() const {
  const Vec3 center = transform().position();
  const float screenAspect = aspect();
  // With orthographicSize 5 and minimumAspect 1.5, a screen of aspect 0.75 gets a half height of 5
  // * 1.5 / 0.75 = 10 and a half width of 7.5, the same width as at aspect 1.5.
  const float halfHeight =
      orthographicSize * (screenAspect < minimumAspect ? minimumAspect / screenAspect : 1);
  const float halfWidth = halfHeight * screenAspect;
  return {center.x - halfWidth, center.y - halfHeight, halfWidth * 2, halfHeight * 2};
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
  const Rect view = WorldRect();
  return {(world.x - view.x) / view.width, (world.y - view.y) / view.height,
          world.z - transform().position().z};
}

// Inverse of WorldToViewportPoint: z is an offset from the camera's own z, so a z of 0 gives a
// point in the camera's plane.
Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
  const Rect view = WorldRect();
  return {view.x + viewport.x * view.width, view.y + viewport.y * view.height,
          transform().position().z + viewport.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  const Vec3 viewport = WorldToViewportPoint(world);
  const Vec2 size = ScreenSize();
  return {viewport.x * size.x, viewport.y * size.y, viewport.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
  const Vec2 size = ScreenSize();
  return ViewportToWorldPoint({screen.x / size.x, screen.y / size.y, screen.z});
}

}  // namespace engine

VORN_TYPE(engine::Camera) {
  t.Base<engine::Component>();
  t.Field("orthographicSize", &engine::Camera::orthographicSize);
  t.Field("minimumAspect", &engine::Camera::minimumAspect);
  t.Field("backgroundColor", &engine::Camera::backgroundColor);
}
