// A drawable resource: a coloured shape described in data, or an SVG or PNG file under Sprites/.
// Size and pivot are data too, so a frame can be laid out without rasterising anything.
#pragma once

#include <string>

#include "engine/core/Math.h"

namespace engine {

enum class SpriteKind { Rectangle, Ellipse, RoundedBox, Svg, Png };

class Sprite {
 public:
  SpriteKind kind = SpriteKind::Rectangle;
  Color color;                // shapes only; files keep their own colours
  Vec2 size{1, 1};            // world units at scale 1
  Vec2 pivot{0.5f, 0.5f};     // 0..1 across the size; the object's position sits on it
  float cornerRadius = 0.1f;  // world units at scale 1, rounded boxes only
  std::string file;           // SVG or PNG, relative to content/resources/Sprites/

  bool IsFile() const { return kind == SpriteKind::Svg || kind == SpriteKind::Png; }
  // From the pivot to the centre of the drawn rectangle, world units at scale 1.
  Vec2 PivotToCenter() const { return {(0.5f - pivot.x) * size.x, (0.5f - pivot.y) * size.y}; }
};

}  // namespace engine
