/*
 * Copies the configured order to one renderer, once, at start. The first kind found wins, in the
 * order text, sprite, particles, so an object with both text and a sprite has only its text
 * changed.
 */
#include "game/base/TextSortingLayer.h"

#include "engine/meta/Type.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"

void TextSortingLayer::OnStart() {
  if (auto* text = GetComponent<engine::WorldText>()) {
    text->sortingOrder = _sortingLayer;
  } else if (auto* sprite = GetComponent<engine::SpriteRenderer>()) {
    sprite->sortingOrder = _sortingLayer;
  } else if (auto* particles = GetComponent<engine::ParticleSystem>()) {
    particles->sortingOrder = _sortingLayer;
  }
}

VORN_TYPE(TextSortingLayer) {
  t.Base<engine::Component>();
  t.Field("_sortingLayer", &TextSortingLayer::_sortingLayer);
}
