/*
 * Passes the URL to SDL; a failure is only logged, not reported to the caller.
 */
#include "engine/sdl/SdlUrlOpener.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace engine {

void SdlUrlOpener::OpenUrl(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) Log::Warningf("Open URL {} failed: {}", url, SDL_GetError());
}

}  // namespace engine
