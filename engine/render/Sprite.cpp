/*
 * Ties the sprite kinds and fields to the names that stand for them in data, so changing a string
 * here changes what existing sprite data has to say.
 */
#include "engine/render/Sprite.h"

#include "engine/meta/Type.h"

namespace engine {

VORN_ENUM(SpriteKind, {{"Rectangle", SpriteKind::Rectangle},
                       {"Ellipse", SpriteKind::Ellipse},
                       {"RoundedBox", SpriteKind::RoundedBox},
                       {"Svg", SpriteKind::Svg},
                       {"Png", SpriteKind::Png}});

VORN_TYPE(Sprite) {
  t.Field("kind", &Sprite::kind);
  t.Field("color", &Sprite::color);
  t.Field("size", &Sprite::size);
  t.Field("pivot", &Sprite::pivot);
  t.Field("cornerRadius", &Sprite::cornerRadius);
  t.Field("file", &Sprite::file);
}

}  // namespace engine
