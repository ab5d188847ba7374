// Opens web pages in the system browser through SDL_OpenURL.
#pragma once

#include "engine/platform/UrlOpenerBackend.h"

namespace engine {

class SdlUrlOpener : public UrlOpenerBackend {
 public:
  void OpenUrl(const std::string& url) override;
};

}  // namespace engine
