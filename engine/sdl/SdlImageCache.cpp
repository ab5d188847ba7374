#include "engine/sdl/SdlImageCache.h"

#include <SDL_image.h>

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kMaxRasterPixels = 4096;  // per side; larger draws are scaled up from this

}  // namespace

SdlImageCache::SdlImageCache(SDL_Renderer* renderer, std::filesystem::path spritesDir)
    : _renderer(renderer), _spritesDir(std::move(spritesDir)) {}

SdlImageCache::~SdlImageCache() {
  for (auto& [key, entry] : _entries) SDL_DestroyTexture(entry.texture);
}

SDL_Texture* SdlImageCache::Get(const Sprite& sprite, int width, int height) {
  if (_failed.contains(sprite.file)) return nullptr;
  const bool svg = sprite.kind == SpriteKind::Svg;
  width = std::clamp(width, 1, kMaxRasterPixels);
  height = std::clamp(height, 1, kMaxRasterPixels);
  const Key key{sprite.file, svg ? width : 0, svg ? height : 0};
  auto it = _entries.find(key);
  if (it == _entries.end()) {
    SDL_Texture* texture = Load(sprite, width, height);
    if (!texture) return nullptr;
    it = _entries.emplace(key, Entry{texture, 0}).first;
  }
  it->second.lastUsed = _frame;
  return it->second.texture;
}

SDL_Texture* SdlImageCache::Load(const Sprite& sprite, int width, int height) {
  const std::string path = (_spritesDir / sprite.file).string();
  SDL_Surface* surface = nullptr;
  if (sprite.kind == SpriteKind::Svg) {
    if (SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb")) {
      surface = IMG_LoadSizedSVG_RW(file, width, height);  // leaves the stream open
      SDL_RWclose(file);
    }
  } else {
    surface = IMG_Load(path.c_str());
  }
  SDL_Texture* texture = surface ? SDL_CreateTextureFromSurface(_renderer, surface) : nullptr;
  if (surface) SDL_FreeSurface(surface);
  if (!texture) {
    Log::Warningf("Sprite file Sprites/{} could not be loaded: {}", sprite.file, SDL_GetError());
    _failed.insert(sprite.file);
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  return texture;
}

void SdlImageCache::EndFrame() {
  ++_frame;
  EvictUnusedTextures(_entries, _frame);
}

}  // namespace engine
