/*
 * Registers the label's fields under their data names; enabling a label makes sure the render
 * system exists, since Current() creates it on first use.
 */
#include "engine/render/WorldText.h"

#include "engine/meta/Type.h"
#include "engine/render/RenderSystem.h"

namespace engine {

VORN_TYPE(WorldText) {
  t.Base<Component>();
  t.Field("text", &WorldText::text);
  t.Field("fontSize", &WorldText::fontSize);
  t.Field("color", &WorldText::color);
  t.Field("alignment", &WorldText::alignment);
  t.Field("sortingLayer", &WorldText::sortingLayer);
  t.Field("sortingOrder", &WorldText::sortingOrder);
}

void WorldText::OnEnable() {
  RenderSystem::Current();
}

}  // namespace engine
