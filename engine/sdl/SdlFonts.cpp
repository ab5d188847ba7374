/*
 * Turns a font name into the text cache that both drawing and UI measuring use, so sizes come from
 * the font that is drawn. The first use of a name settles it for this object's lifetime, failures
 * included. EndFrame passes the frame's end on to the opened caches.
 */
#include "engine/sdl/SdlFonts.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/sdl/FontLookup.h"
#include "engine/ui/TextMeasure.h"

namespace engine {

SdlFonts::SdlFonts(SDL_Renderer* renderer, std::filesystem::path contentDir,
                   std::string defaultFont)
    : _renderer(renderer),
      _contentDir(std::move(contentDir)),
      _defaultName(std::move(defaultFont)),
      _defaultFile(FontLookup::Read(_contentDir, _defaultName).Find()),
      _default(std::make_unique<SdlTextCache>(_renderer, _defaultFile)) {
  // The callback captures this, so the destructor has to clear it.
  SetTextMeasure([this](std::string_view text, float size, std::string_view font) {
    return For(font).Measure(text, size);
  });
}

SdlFonts::~SdlFonts() {
  SetTextMeasure({});
}

SdlTextCache& SdlFonts::For(std::string_view font) {
  if (font.empty() || font == _defaultName) return *_default;
  auto it = _named.find(font);
  if (it == _named.end()) {
    std::unique_ptr<SdlTextCache> cache;
    try {
      const std::filesystem::path file = FontLookup::Read(_contentDir, std::string(font)).Find();
      cache = std::make_unique<SdlTextCache>(_renderer, file);
      Log::Infof("Font {}: {}", font, file.string());
    } catch (const std::exception& error) {
      Log::Warningf("Font {} is drawn with {}: {}", font, _defaultName, error.what());
    }
    // A failure is stored as a null cache, so later calls neither repeat the lookup nor warn
    // again.
    it = _named.emplace(std::string(font), std::move(cache)).first;
  }
  return it->second ? *it->second : *_default;
}

void SdlFonts::EndFrame() {
  _default->EndFrame();
  for (auto& [name, cache] : _named)
    if (cache) cache->EndFrame();
}

}  // namespace engine
