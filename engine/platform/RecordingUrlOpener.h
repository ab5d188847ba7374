// The headless URL opener: there is no browser, so it logs the URL and remembers it.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/UrlOpenerBackend.h"

namespace engine {

class RecordingUrlOpener : public UrlOpenerBackend {
 public:
  void OpenUrl(const std::string& url) override {
    Log::Infof("Open URL (no browser in this back end): {}", url);
    _opened.push_back(url);
  }

  const std::vector<std::string>& Opened() const { return _opened; }

 private:
  std::vector<std::string> _opened;
};

}  // namespace engine
