/*
 * Compares the object's position with the left edge of the camera's view each frame.
 */
#include "game/run/track/OutOfScreenDestroyer.h"

#include "engine/core/World.h"
#include "engine/meta/Type.h"
#include "game/base/MainCamera.h"

void OutOfScreenDestroyer::OnUpdate() {
  if (gameObject().IsBeingDestroyed()) return;
  const engine::Camera* camera = MainCamera::Get();
  // A missing camera also removes the object. With an offset of 0.3, a viewport x of -0.4 removes
  // it and -0.2 keeps it.
  if (!camera || camera->WorldToViewportPoint(transform().position()).x < -screenOffset)
    engine::Destroy(gameObject());
}

VORN_TYPE(OutOfScreenDestroyer) {
  t.Base<engine::Component>();
  t.Field("screenOffset", &OutOfScreenDestroyer::screenOffset);
}
