/*
 * Passes each non-empty URL to the one installed back end, a recorder until another replaces it.
 */
#include "engine/platform/UrlOpener.h"

#include "engine/core/Log.h"
#include "engine/platform/RecordingUrlOpener.h"

namespace engine {
namespace {

std::unique_ptr<UrlOpenerBackend>& Installed() {
  static std::unique_ptr<UrlOpenerBackend> backend = std::make_unique<RecordingUrlOpener>();
  return backend;
}

}  // namespace

// Install has already refused null, so users of the slot need no check. The previous back end is
// destroyed here.
void UrlOpener::InstallBackend(std::unique_ptr<UrlOpenerBackend> backend) {
  Installed() = std::move(backend);
}

void UrlOpener::Reset() {
  Installed() = std::make_unique<RecordingUrlOpener>();
}

UrlOpenerBackend& UrlOpener::Backend() {
  return *Installed();
}

void UrlOpener::OpenUrl(const std::string& url) {
  if (url.empty()) {
    Log::Warning("Open URL: no URL given");
    return;
  }
  Installed()->OpenUrl(url);
}

}  // namespace engine
