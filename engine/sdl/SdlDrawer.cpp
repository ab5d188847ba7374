/*
 * Paints a draw list with an SDL renderer: the background, the world items, then the screen items
 * over them, each in list order. A Space maps y-up units to y-down pixels, and every item goes
 * through DrawItemIn, which sets its clip and picks the routine for text, file sprites, plain
 * rectangles or other shapes. Cached images and texts both end in DrawTexture, while shapes become
 * triangles built in the reused _outline, _vertices and _indices. Blending is on between items,
 * and a routine that switches it off must restore it. DrawReadout counts on the state Draw leaves
 * behind, so it runs after Draw.
 */
#include "engine/sdl/SdlDrawer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Sprite.h"

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;

// Values outside 0 to 1 are clamped before scaling, so the cast cannot wrap. A half gives 127.5,
// which rounds to 128.
Uint8 Channel(float value) {
  return static_cast<Uint8>(std::lround(Clamp01(value) * 255));
}

SDL_Color ToSdl(Color c) {
  return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)};
}

Color Multiply(Color a, Color b) {
  return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// Turns counter-clockwise while y points up: (1, 0) at 90 degrees becomes (0, 1). Apply it before
// ToPixels, which flips y.
Vec2 Rotate(Vec2 p, float degrees) {
  const float r = degrees * kDegreesToRadians;
  const float c = std::cos(r), s = std::sin(r);
  return {p.x * c - p.y * s, p.x * s + p.y * c};
}

// A shape's colour: its sprite's, tinted by the item's.
SDL_Color ShapeColor(const DrawItem& item) {
  return ToSdl(item.sprite ? Multiply(item.sprite->color, item.color) : item.color);
}

// Segments of a quarter circle of `radius` pixels: enough to look round, few when small.
int QuarterSegments(float radiusPixels) {
  // One segment per 3 pixels of radius: 30 pixels give 10 segments, under 9 stay at 2, and 72 or
  // more stay at 24.
  return std::clamp(static_cast<int>(radiusPixels / 3), 2, 24);
}

}  // namespace

SdlDrawer::SdlDrawer(SDL_Renderer* renderer, const std::filesystem::path& contentDir,
                     const std::string& defaultFont)
    : _renderer(renderer), _images(renderer, contentDir / "Sprites"), _texts(renderer, contentDir, defaultFont) {}

// Subtracting from the pixel height flips y: a point at area.y lands on the bottom edge of the
// target.
Vec2 SdlDrawer::Space::ToPixels(Vec2 p) const {
  const Vec2 scale = Scale();
  return {(p.x - area.x) * scale.x, pixels.y - (p.y - area.y) * scale.y};
}

void SdlDrawer::Draw(const DrawList& list) {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(_renderer, &width, &height);
  const Vec2 pixels{static_cast<float>(width), static_cast<float>(height)};
  const SDL_Color background = ToSdl(list.background);
  SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(_renderer, background.r, background.g, background.b, 255);
  SDL_RenderClear(_renderer);
  SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
  if (list.view.width > 0 && list.view.height > 0) {
    const Space world{list.view, pixels};
    for (const DrawItem& item : list.world) DrawItemIn(world, item);
  }
  // The area equals the output size, so a screen unit is one pixel, with y still counted up from
  // the bottom.
  const Space screen{{0, 0, pixels.x, pixels.y}, pixels};
  for (const DrawItem& item : list.screen) DrawItemIn(screen, item);
  // The last item's clip would otherwise stay set and cut the readout drawn after this.
  SDL_RenderSetClipRect(_renderer, nullptr);
  _images.EndFrame();
  _texts.EndFrame();
}

// Works in output pixels from the top left corner. The translucent box needs the blend mode that
// Draw leaves on.
void SdlDrawer::DrawReadout(const std::string& text) {
  constexpr int kPixelSize = 18, kMargin = 6;
  SDL_Texture* texture = _texts.For({}).Get(text, kPixelSize, TextAlignment::Left);
  if (!texture) return;
  int width = 0, height = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
  const SDL_Rect box{0, 0, width + 2 * kMargin, height + 2 * kMargin};
  const SDL_Rect at{kMargin, kMargin, width, height};
  SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 170);
  SDL_RenderFillRect(_renderer, &box);
  // Colour and alpha modulation stay on a texture between draws, so both are set back to plain
  // white here.
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  SDL_RenderCopy(_renderer, texture, nullptr, &at);
}

void SdlDrawer::DrawItemIn(const Space& space, const DrawItem& item) {
  // A clip of width 0 means no clip, and the one left by the previous item must then be cleared.
  if (item.clip.width > 0) {
    const Vec2 a = space.ToPixels({item.clip.x, item.clip.yMax()});
    const Vec2 b = space.ToPixels({item.clip.xMax(), item.clip.y});
    // Rounded outwards so that partly covered pixels are kept: edges at 10.4 and 20.2 give x 10
    // and width 11.
    const SDL_Rect clip{static_cast<int>(std::floor(a.x)), static_cast<int>(std::floor(a.y)),
                        static_cast<int>(std::ceil(b.x) - std::floor(a.x)),
                        static_cast<int>(std::ceil(b.y) - std::floor(a.y))};
    if (clip.w <= 0 || clip.h <= 0) return;
    SDL_RenderSetClipRect(_renderer, &clip);
  } else {
    SDL_RenderSetClipRect(_renderer, nullptr);
  }
  if (item.kind == DrawItem::Kind::Text) {
    DrawText(space, item);
  } else if (item.sprite && item.sprite->IsFile()) {
    const Vec2 scale = space.Scale();
    // Drawn at the whole-pixel size it is rasterised at: a software renderer blits a texture of
    // the target's size straight, and scales any other pixel by pixel.
    const Vec2 size{std::max(1.0f, std::round(item.size.x * scale.x)),
                    std::max(1.0f, std::round(item.size.y * scale.y))};
    // The flips are part of the lookup, so the copy itself is drawn without one.
    const CachedTexture* image = _images.Get(*item.sprite, static_cast<int>(size.x),
                                             static_cast<int>(size.y), item.flipX, item.flipY);
    if (image)
      DrawTexture(space, item, image->texture, image->opaque, size, size / 2, SDL_FLIP_NONE);
  } else if (IsPlainRectangle(item)) {
    DrawRectangle(space, item);
  } else {
    DrawShape(space, item);
  }
}

// Leaves the corner points in _outline, in item units around the centre, unrotated and
// counter-clockwise. The pixel scale only decides how finely curves are cut.
void SdlDrawer::Outline(const DrawItem& item, float pixelsPerUnit) {
  _outline.clear();
  const Vec2 half = item.size / 2;
  const SpriteKind kind = item.sprite ? item.sprite->kind : SpriteKind::Rectangle;
  if (kind == SpriteKind::Ellipse) {
    // The longer half axis sets the count: 60 pixels give 20 segments a quarter, 80 points in all.
    const int segments = 4 * QuarterSegments(std::max(half.x, half.y) * pixelsPerUnit);
    for (int i = 0; i < segments; ++i) {
      const float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(segments);
      _outline.push_back({half.x * std::cos(a), half.y * std::sin(a)});
    }
  } else if (kind == SpriteKind::RoundedBox) {
    // The radius is sprite data at scale 1; it grows with the drawn size and never passes half.
    const float scale = item.sprite->size.y > 0 ? item.size.y / item.sprite->size.y : 1;
    // A radius of 10 on a sprite 40 high, drawn 80 high, becomes 20, if half the width allows it.
    const float radius = std::min({item.sprite->cornerRadius * scale, half.x, half.y});
    const int segments = QuarterSegments(radius * pixelsPerUnit);
    const Vec2 centres[4] = {{half.x - radius, half.y - radius},
                             {-half.x + radius, half.y - radius},
                             {-half.x + radius, -half.y + radius},
                             {half.x - radius, -half.y + radius}};
    // Corner n sweeps from n to n + 1 quarter turns, so the centres must stay in this order. Both
    // ends of each arc are included, and the straight sides are the gaps between one arc's end and
    // the next one's start.
    for (int corner = 0; corner < 4; ++corner) {
      for (int i = 0; i <= segments; ++i) {
        const float a =
            kPi / 2 *
            (static_cast<float>(corner) + static_cast<float>(i) / static_cast<float>(segments));
        _outline.push_back(centres[corner] + Vec2{std::cos(a), std::sin(a)} * radius);
      }
    }
  } else {
    _outline = {{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}};
  }
}

// A rotated rectangle goes to DrawShape instead, since SDL's rectangle fill has no angle.
bool SdlDrawer::IsPlainRectangle(const DrawItem& item) {
  return item.rotation == 0 && (!item.sprite || item.sprite->kind == SpriteKind::Rectangle);
}

void SdlDrawer::DrawRectangle(const Space& space, const DrawItem& item) {
  const SDL_Color color = ShapeColor(item);
  if (color.a == 0) return;
  const Vec2 topLeft = space.ToPixels(item.center + Vec2{-item.size.x / 2, item.size.y / 2});
  const Vec2 scale = space.Scale();
  const SDL_FRect rect{topLeft.x, topLeft.y, item.size.x * scale.x, item.size.y * scale.y};
  // An opaque fill is a plain store, far cheaper than a blend in a software renderer.
  if (color.a == 255) SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(_renderer, color.r, color.g, color.b, color.a);
  SDL_RenderFillRectF(_renderer, &rect);
  if (color.a == 255) SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
}

// Draws a fan of triangles around the centre, which fills the outline correctly because every
// outline built here is convex. Without a texture, SDL blends the triangles by the renderer's draw
// blend mode.
void SdlDrawer::DrawShape(const Space& space, const DrawItem& item) {
  Outline(item, space.Scale().y);
  const SDL_Color color = ShapeColor(item);
  if (color.a == 0) return;
  _vertices.clear();
  _indices.clear();
  const auto vertex = [&](Vec2 local) {
    const Vec2 p = space.ToPixels(item.center + Rotate(local, item.rotation));
    _vertices.push_back({{p.x, p.y}, color, {0, 0}});
  };
  vertex({0, 0});
  for (const Vec2 point : _outline) vertex(point);
  const int count = static_cast<int>(_outline.size());
  for (int i = 0; i < count; ++i) {
    _indices.push_back(0);
    _indices.push_back(1 + i);
    // The modulo closes the fan: with 4 outline points the last triangle is 0, 4, 1.
    _indices.push_back(1 + (i + 1) % count);
  }
  SDL_RenderGeometry(_renderer, nullptr, _vertices.data(), static_cast<int>(_vertices.size()),
                     _indices.data(), static_cast<int>(_indices.size()));
}

// Places the texture so that `anchor`, in pixels from its top left, lands on the item's centre,
// and rotates it about that same point.
void SdlDrawer::DrawTexture(const Space& space, const DrawItem& item, SDL_Texture* texture,
                            bool opaque, Vec2 pixelSize, Vec2 anchor, SDL_RendererFlip flip) {
  const SDL_Color color = ToSdl(item.color);
  if (color.a == 0) return;
  SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
  SDL_SetTextureAlphaMod(texture, color.a);
  // Blending is skipped only if both the image and the tint are opaque; a faded tint still needs
  // it.
  SDL_SetTextureBlendMode(texture,
                          opaque && color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  const Vec2 at = space.ToPixels(item.center);
  const SDL_FRect target{at.x - anchor.x, at.y - anchor.y, pixelSize.x, pixelSize.y};
  const SDL_FPoint pivot{anchor.x, anchor.y};
  // Our angles turn counter-clockwise with y up; SDL's turn clockwise with y down.
  SDL_RenderCopyExF(_renderer, texture, nullptr, &target, -item.rotation, &pivot, flip);
}

void SdlDrawer::DrawText(const Space& space, const DrawItem& item) {
  const float pixelSize = item.fontSize * space.Scale().y;
  SDL_Texture* texture =
      _texts.For(item.font).Get(item.text, static_cast<int>(std::lround(pixelSize)), item.alignment);
  if (!texture) return;
  int width = 0, height = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
  const Vec2 size{static_cast<float>(width), static_cast<float>(height)};
  // The point of the texture, from its left edge, that lands on `center`. A box of width 0 makes
  // `center` the start or the end of the line itself.
  const float boxHalf = item.size.x * space.Scale().x / 2;
  float anchorX = size.x / 2;
  if (item.alignment == TextAlignment::Left) anchorX = boxHalf;
  if (item.alignment == TextAlignment::Right) anchorX = size.x - boxHalf;
  const int flip = (item.flipX ? SDL_FLIP_HORIZONTAL : 0) | (item.flipY ? SDL_FLIP_VERTICAL : 0);
  DrawTexture(space, item, texture, false, size, {anchorX, size.y / 2},
              static_cast<SDL_RendererFlip>(flip));
}

}  // namespace engine
