// UTF-8 text rendered with SDL_ttf into white textures (tinted when drawn), one font per pixel
// size, one texture per text and size; textures unused for a while are let go.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/sdl/TextureEviction.h"

namespace engine {

class SdlTextCache {
 public:
  // Throws std::runtime_error when the font file cannot be opened.
  SdlTextCache(SDL_Renderer* renderer, std::filesystem::path fontFile);
  ~SdlTextCache();
  SdlTextCache(const SdlTextCache&) = delete;
  SdlTextCache& operator=(const SdlTextCache&) = delete;

  // The texture of `text` at `pixelSize` (em size), lines broken at '\n' and lined up by
  // `alignment`; nullptr for empty text or a render failure.
  SDL_Texture* Get(const std::string& text, int pixelSize, TextAlignment alignment);
  // Width and height of `text` (lines split at '\n') at `size`, measured with the real font.
  Vec2 Measure(std::string_view text, float size);
  void EndFrame();

 private:
  using Entry = CachedTexture;
  TTF_Font* Font(int pixelSize);

  SDL_Renderer* _renderer;
  std::filesystem::path _fontFile;
  std::map<int, TTF_Font*> _fonts;
  std::map<std::tuple<int, TextAlignment, std::string>, Entry> _entries;
  long long _frame = 0;
};

}  // namespace engine
