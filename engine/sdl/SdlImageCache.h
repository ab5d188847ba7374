// Textures of SVG and PNG sprites. SVGs are rasterised at the pixel size they are drawn at, one
// texture per size; textures unused for a while are let go so that animated scales do not pile up.
// A mirrored sprite gets its own mirrored texture: a software renderer mirrors (and so copies)
// the pixels on every draw otherwise.
#pragma once

#include <SDL.h>

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>

#include "engine/render/Sprite.h"
#include "engine/sdl/TextureEviction.h"

namespace engine {

class SdlImageCache {
 public:
  SdlImageCache(SDL_Renderer* renderer, std::filesystem::path spritesDir);
  ~SdlImageCache();
  SdlImageCache(const SdlImageCache&) = delete;
  SdlImageCache& operator=(const SdlImageCache&) = delete;

  // The texture of a file sprite drawn `width` x `height` pixels, mirrored as asked; nullptr
  // (warned once per file) when the file cannot be loaded.
  const CachedTexture* Get(const Sprite& sprite, int width, int height, bool flipX, bool flipY);
  // Frees what was not used in the last few frames.
  void EndFrame();

 private:
  using Entry = CachedTexture;
  // File, pixel size for SVGs, mirrored across x and y.
  using Key = std::tuple<std::string, int, int, bool, bool>;

  std::optional<Entry> Load(const Sprite& sprite, int width, int height, bool flipX, bool flipY);

  SDL_Renderer* _renderer;
  std::filesystem::path _spritesDir;
  std::map<Key, Entry> _entries;
  std::set<std::string> _failed;
  long long _frame = 0;
};

}  // namespace engine
