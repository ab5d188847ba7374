// The fonts a frame's texts name: the default one (found at start, or the back end refuses to
// start) and any other lookup file under content/resources/Fonts/ that a text names, opened the
// first time it is drawn or measured. A font that cannot be found is logged once and drawn with
// the default. Installs the UI's text measure while it lives.
#pragma once

#include <SDL.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/sdl/SdlTextCache.h"

namespace engine {

class SdlFonts {
 public:
  // Throws meta::LoadError for a malformed default lookup, std::runtime_error when its file is
  // missing or cannot be opened.
  SdlFonts(SDL_Renderer* renderer, std::filesystem::path contentDir, std::string defaultFont);
  ~SdlFonts();
  SdlFonts(const SdlFonts&) = delete;
  SdlFonts& operator=(const SdlFonts&) = delete;

  // The cache of `font` (a lookup name); empty names the default.
  SdlTextCache& For(std::string_view font);
  const std::filesystem::path& defaultFile() const { return _defaultFile; }
  void EndFrame();

 private:
  SDL_Renderer* _renderer;
  std::filesystem::path _contentDir;
  std::string _defaultName;
  std::filesystem::path _defaultFile;
  std::unique_ptr<SdlTextCache> _default;
  // Named fonts; nullptr for one that could not be had (the default stands in).
  std::map<std::string, std::unique_ptr<SdlTextCache>, std::less<>> _named;
};

}  // namespace engine
