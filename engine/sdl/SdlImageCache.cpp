/*
 * Get turns a sprite, a size and a mirroring into a key, loads the texture when the key is new and
 * stamps it with the current frame number. Load reads or rasterises the file into a surface,
 * mirrors it, tests it for opacity and uploads it. EndFrame moves the frame number on and frees
 * textures with old stamps, so it belongs once at the end of a frame, after the drawing that uses
 * the pointers Get returned.
 */
#include "engine/sdl/SdlImageCache.h"

#include <SDL_image.h>

#include <algorithm>
#include <memory>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kMaxRasterPixels = 4096;  // per side; larger draws are scaled up from this

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Turns the rows or the columns of a surface of 32-bit pixels around.
void Mirror(SDL_Surface& surface, bool acrossX, bool acrossY) {
  for (int y = 0; y < surface.h; ++y) {
    // Rows lie `pitch` bytes apart, which may be more than the width times 4, so each row is found
    // by bytes and only then read as pixels.
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface.pixels) + y * surface.pitch);
    if (acrossX) std::reverse(row, row + surface.w);
  }
  if (!acrossY) return;
  const auto rowBytes = static_cast<size_t>(surface.w) * sizeof(Uint32);
  auto* pixels = static_cast<Uint8*>(surface.pixels);
  // Rows are swapped from the outside in, and an odd middle one stays: with height 5, rows 0 and 4
  // then 1 and 3 are swapped.
  for (int top = 0, bottom = surface.h - 1; top < bottom; ++top, --bottom)
    std::swap_ranges(pixels + top * surface.pitch, pixels + top * surface.pitch + rowBytes,
                     pixels + bottom * surface.pitch);
}

bool IsOpaque(const SDL_Surface& surface) {
  const Uint32 alpha = surface.format->Amask;
  for (int y = 0; y < surface.h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface.pixels) +
                                                      y * surface.pitch);
    for (int x = 0; x < surface.w; ++x)
      if ((row[x] & alpha) != alpha) return false;
  }
  return true;
}

}  // namespace

SdlImageCache::SdlImageCache(SDL_Renderer* renderer, std::filesystem::path spritesDir)
    : _renderer(renderer), _spritesDir(std::move(spritesDir)) {}

SdlImageCache::~SdlImageCache() {
  for (auto& [key, entry] : _entries) SDL_DestroyTexture(entry.texture);
}

const CachedTexture* SdlImageCache::Get(const Sprite& sprite, int width, int height, bool flipX,
                                        bool flipY) {
  // Failure is remembered by file alone, so a file that failed once is not tried again at another
  // size or mirroring.
  if (_failed.contains(sprite.file)) return nullptr;
  const bool svg = sprite.kind == SpriteKind::Svg;
  width = std::clamp(width, 1, kMaxRasterPixels);
  height = std::clamp(height, 1, kMaxRasterPixels);
  // Only SVGs carry their size in the key: 64x64 and 65x64 make two textures of an SVG, but share
  // one of a PNG.
  const Key key{sprite.file, svg ? width : 0, svg ? height : 0, flipX, flipY};
  auto it = _entries.find(key);
  if (it == _entries.end()) {
    std::optional<Entry> loaded = Load(sprite, width, height, flipX, flipY);
    if (!loaded) return nullptr;
    // Map nodes do not move when others are added, so a returned pointer stays good until EndFrame
    // evicts its entry.
    it = _entries.emplace(key, *loaded).first;
  }
  it->second.lastUsed = _frame;
  return &it->second;
}

std::optional<SdlImageCache::Entry> SdlImageCache::Load(const Sprite& sprite, int width, int height,
                                                        bool flipX, bool flipY) {
  const std::string path = (_spritesDir / sprite.file).string();
  SurfacePtr surface(nullptr, SDL_FreeSurface);
  if (sprite.kind == SpriteKind::Svg) {
    if (SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb")) {
      surface.reset(IMG_LoadSizedSVG_RW(file, width, height));  // leaves the stream open
      SDL_RWclose(file);
    }
  } else {
    surface.reset(IMG_Load(path.c_str()));
  }
  // In the renderers' own pixel format, which mirroring and the opacity test read.
  if (surface && surface->format->format != SDL_PIXELFORMAT_ARGB8888)
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  Entry entry;
  if (surface) {
    Mirror(*surface, flipX, flipY);
    entry.opaque = IsOpaque(*surface);
    entry.texture = SDL_CreateTextureFromSurface(_renderer, surface.get());
  }
  // Covers both a surface that could not be loaded and a texture that could not be made from it.
  if (!entry.texture) {
    Log::Warningf("Sprite file Sprites/{} could not be loaded: {}", sprite.file, SDL_GetError());
    _failed.insert(sprite.file);
    return std::nullopt;
  }
  SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
  return entry;
}

void SdlImageCache::EndFrame() {
  // A texture drawn this frame has age 1 here. With a limit of 120 it goes at the 121st EndFrame
  // after its last use, when its age is 121.
  ++_frame;
  EvictUnusedTextures(_entries, _frame);
}

}  // namespace engine
