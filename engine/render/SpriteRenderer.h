// Draws a sprite at its object's transform, tinted, optionally flipped, in a sorting layer and
// order, and clipped by a sprite mask when it is set to show only inside one.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace engine {

enum class SpriteMaskInteraction { None, VisibleInsideMask };

class SpriteRenderer : public Component {
 public:
  std::shared_ptr<const Sprite> sprite;  // nothing is drawn without one
  Color color;                           // multiplies the sprite's own colour
  bool flipX = false;
  bool flipY = false;
  int sortingLayer = 0;
  int sortingOrder = 0;  // draw order within the layer
  SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;

  void OnEnable() override;
};

}  // namespace engine
