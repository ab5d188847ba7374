/*
 * Keeps a reference to the main camera and looks it up again once that reference is empty.
 */
#include "game/base/MainCamera.h"

engine::Camera* MainCamera::Get() {
  static engine::Ref<engine::Camera> cam;
  if (!cam) cam = engine::Camera::main();
  return cam.Get();
}
