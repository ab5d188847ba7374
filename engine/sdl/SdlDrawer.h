// Draws one frame's DrawList with an SDL renderer: world items through the camera's view, then
// screen items in pixels; shapes as triangle geometry, file sprites and text as textures, each
// clipped to its item's clip rectangle.
#pragma once

#include <SDL.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/sdl/SdlImageCache.h"
#include "engine/sdl/SdlFonts.h"

namespace engine {

class SdlDrawer {
 public:
  // `contentDir` is content/resources: its Sprites and the font lookups under Fonts/, of which
  // `defaultFont` draws every text that names no font of its own.
  SdlDrawer(SDL_Renderer* renderer, const std::filesystem::path& contentDir,
            const std::string& defaultFont);

  void Draw(const DrawList& list);
  // A line of light text on a dark box at the top left, over the frame (the frame-time meter).
  void DrawReadout(const std::string& text);

 private:
  // Maps a space (the world through the view, or screen pixels) onto the renderer's pixels,
  // whose origin is top left.
  struct Space {
    Rect area;    // in the space's own units, origin bottom left
    Vec2 pixels;  // output size
    Vec2 ToPixels(Vec2 p) const;
    Vec2 Scale() const { return {pixels.x / area.width, pixels.y / area.height}; }
  };

  void DrawItemIn(const Space& space, const DrawItem& item);
  // Unturned rectangles are filled as rectangles, the rest of the shapes as triangles.
  static bool IsPlainRectangle(const DrawItem& item);
  void DrawRectangle(const Space& space, const DrawItem& item);
  void DrawShape(const Space& space, const DrawItem& item);
  // An opaque texture is copied unblended while the item is drawn at full alpha.
  void DrawTexture(const Space& space, const DrawItem& item, SDL_Texture* texture, bool opaque,
                   Vec2 pixelSize, Vec2 anchor, SDL_RendererFlip flip);
  void DrawText(const Space& space, const DrawItem& item);
  // The outline of the item's shape about its centre, unrotated, in the item's units.
  void Outline(const DrawItem& item, float pixelsPerUnit);

  SDL_Renderer* _renderer;
  SdlImageCache _images;
  SdlFonts _texts;
  std::vector<Vec2> _outline;
  std::vector<SDL_Vertex> _vertices;
  std::vector<int> _indices;
};

}  // namespace engine
