/*
 * Moves an object to the world point that matches a screen element, worked out anew each frame so
 * that it follows both the camera and the element.
 */
#include "game/base/PositionRelativeToCameraHolder.h"

#include "engine/meta/Type.h"
#include "game/base/MainCamera.h"

void PositionRelativeToCameraHolder::OnUpdate() {
  engine::GameObject* pivot = _cameraPivotPoint.Get();
  engine::Camera* camera = MainCamera::Get();
  // With either one missing the object stays where it was last put.
  if (!pivot || !camera) return;
  // A UI element's transform position is its pivot in screen pixels.
  const engine::Vec3 screen = pivot->transform().position();
  const engine::Vec3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
  // Only x and y come from the conversion.
  transform().SetPosition({world.x, world.y, transform().position().z});
}

VORN_TYPE(PositionRelativeToCameraHolder) {
  t.Base<engine::Component>();
  t.Field("_cameraPivotPoint", &PositionRelativeToCameraHolder::_cameraPivotPoint);
}
