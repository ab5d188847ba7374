/*
 * Registers the renderer's fields under their data names and brings the render system into being
 * when a renderer is enabled.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/meta/Type.h"
#include "engine/render/RenderSystem.h"

namespace engine {

VORN_ENUM(SpriteMaskInteraction, {{"None", SpriteMaskInteraction::None},
                                  {"VisibleInsideMask", SpriteMaskInteraction::VisibleInsideMask}});

VORN_TYPE(SpriteRenderer) {
  t.Base<Component>();
  t.Field("sprite", &SpriteRenderer::sprite);
  t.Field("color", &SpriteRenderer::color);
  t.Field("flipX", &SpriteRenderer::flipX);
  t.Field("flipY", &SpriteRenderer::flipY);
  t.Field("sortingLayer", &SpriteRenderer::sortingLayer);
  t.Field("sortingOrder", &SpriteRenderer::sortingOrder);
  t.Field("maskInteraction", &SpriteRenderer::maskInteraction);
}

// Called for its side effect: Current() creates the system on first use, so the reference it
// returns is dropped.
void SpriteRenderer::OnEnable() {
  RenderSystem::Current();
}

}  // namespace engine
