// Shared by the image and text caches: textures unused for a while are let go.
#pragma once

#include <SDL.h>

#include <map>

namespace engine {

// A cached texture and the frame it was last drawn in.
struct CachedTexture {
  SDL_Texture* texture = nullptr;
  long long lastUsed = 0;
  // Every pixel is fully opaque, so at full alpha it can be copied instead of blended.
  bool opaque = false;
};

constexpr long long kKeepUnusedTextureFrames = 120;

// Destroys and forgets the textures not drawn for kKeepUnusedTextureFrames frames.
template <typename Key>
void EvictUnusedTextures(std::map<Key, CachedTexture>& entries, long long frame) {
  std::erase_if(entries, [frame](auto& item) {
    if (frame - item.second.lastUsed <= kKeepUnusedTextureFrames) return false;
    SDL_DestroyTexture(item.second.texture);
    return true;
  });
}

}  // namespace engine
