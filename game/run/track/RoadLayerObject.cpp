/*
 * Recomputes the sprite's sorting order from the standing height each frame, so it follows objects
 * that move up or down.
 */
#include "game/run/track/RoadLayerObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/meta/Type.h"

int RoadLayerObject::SortingOrderAt(float y, int offset, int aditionalOffset) {
  // At y = -2 the base is 16 and at y = 1 it is 7, so the lower object is in front. The cast drops
  // the fraction: y = 0.5 gives 8.5, then 8.
  return aditionalOffset + static_cast<int>(10 - 3 * y) + offset;
}

void RoadLayerObject::OnStart() {
  _renderer = GetComponent<engine::SpriteRenderer>();
  if (!_renderer)
    engine::Log::Warningf("[RoadLayerObject] '{}' has no sprite renderer to sort.",
                          gameObject().name);
}

void RoadLayerObject::OnUpdate() {
  engine::SpriteRenderer* renderer = _renderer.Get();
  // Without a renderer, OnStart has warned once and each update does nothing.
  if (!renderer) return;
  const engine::GameObject* standing = ground ? ground.Get() : &gameObject();
  renderer->sortingOrder =
      SortingOrderAt(standing->transform().position().y, offset, aditionalOffset);
}

VORN_TYPE(RoadLayerObject) {
  t.Base<engine::Component>();
  t.Field("offset", &RoadLayerObject::offset);
  t.Field("aditionalOffset", &RoadLayerObject::aditionalOffset);
  t.Field("ground", &RoadLayerObject::ground);
}
