/*
 * Draws and measures text with fonts opened on demand, one per pixel size. Get finds a texture by
 * size, alignment and text, renders it on a miss and stamps it with the current frame; EndFrame
 * advances that frame and evicts by the stamp. Measure shares the fonts but makes no textures.
 */
#include "engine/sdl/SdlTextCache.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/ui/TextMeasure.h"

namespace engine {
namespace {

constexpr int kMinPixelSize = 4;
constexpr int kMaxPixelSize = 512;

int WrappedAlign(TextAlignment alignment) {
  switch (alignment) {
    case TextAlignment::Left:
      return TTF_WRAPPED_ALIGN_LEFT;
    case TextAlignment::Right:
      return TTF_WRAPPED_ALIGN_RIGHT;
    case TextAlignment::Center:
      break;
  }
  return TTF_WRAPPED_ALIGN_CENTER;
}

}  // namespace

SdlTextCache::SdlTextCache(SDL_Renderer* renderer, std::filesystem::path fontFile)
    : _renderer(renderer), _fontFile(std::move(fontFile)) {
  // Opening one size here makes an unusable file fail at construction; the font stays in _fonts
  // for later use.
  if (!Font(24)) throw std::runtime_error("Font " + _fontFile.string() + ": " + TTF_GetError());
}

SdlTextCache::~SdlTextCache() {
  for (auto& [key, entry] : _entries) SDL_DestroyTexture(entry.texture);
  for (auto& [size, font] : _fonts) TTF_CloseFont(font);
}

TTF_Font* SdlTextCache::Font(int pixelSize) {
  auto it = _fonts.find(pixelSize);
  if (it != _fonts.end()) return it->second;
  TTF_Font* font = TTF_OpenFont(_fontFile.c_str(), pixelSize);
  // Only a successful open is stored, so a size that failed is tried again on the next call.
  if (font) _fonts.emplace(pixelSize, font);
  return font;
}

Vec2 SdlTextCache::Measure(std::string_view text, float size) {
  // Rounds to the nearest whole pixel size, then clamps: a size of 2.4 rounds to 2 and is measured
  // at 4.
  const int pixelSize = std::clamp(static_cast<int>(size + 0.5f), kMinPixelSize, kMaxPixelSize);
  TTF_Font* font = Font(pixelSize);
  if (!font) return EstimateTextSize(text, size);
  int widest = 0, lines = 0;
  while (true) {
    const size_t end = text.find('\n');
    const std::string line(text.substr(0, end));
    int width = 0, height = 0;
    // An empty line adds no width but still counts in the height, so "a\n\nb" is three lines high.
    if (!line.empty() && TTF_SizeUTF8(font, line.c_str(), &width, &height) == 0)
      widest = std::max(widest, width);
    ++lines;
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  // Brings the result back to the size asked for: 2.4 measured at 4 is scaled by 0.6.
  const float scale = size / static_cast<float>(pixelSize);
  return {widest * scale, static_cast<float>(lines * TTF_FontLineSkip(font)) * scale};
}

SDL_Texture* SdlTextCache::Get(const std::string& text, int pixelSize, TextAlignment alignment) {
  if (text.empty()) return nullptr;
  pixelSize = std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
  const bool multiline = text.find('\n') != std::string::npos;
  // One line looks the same in every alignment: keep one texture for it.
  const auto key = std::make_tuple(pixelSize, multiline ? alignment : TextAlignment::Center, text);
  auto it = _entries.find(key);
  if (it == _entries.end()) {
    TTF_Font* font = Font(pixelSize);
    SDL_Surface* surface = nullptr;
    if (font && multiline) {
      // A wrap length of 0 breaks lines only at '\n'.
      TTF_SetFontWrappedAlign(font, WrappedAlign(alignment));
      surface =
          TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255}, 0);
    } else if (font) {
      surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    }
    SDL_Texture* texture = surface ? SDL_CreateTextureFromSurface(_renderer, surface) : nullptr;
    if (surface) SDL_FreeSurface(surface);
    if (!texture) {
      Log::Warningf("Text \"{}\" could not be drawn: {}", text, TTF_GetError());
      return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    it = _entries.emplace(key, Entry{texture, 0}).first;
  }
  // Hits are stamped as well as new textures, which keeps text drawn every frame from being
  // evicted.
  it->second.lastUsed = _frame;
  return it->second.texture;
}

void SdlTextCache::EndFrame() {
  ++_frame;
  EvictUnusedTextures(_entries, _frame);
}

}  // namespace engine
