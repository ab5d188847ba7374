// The HTTP back end of this build: libcurl's on the desktop, the browser's fetch in a web page.
#pragma once

#include <memory>

#include "engine/platform/HttpBackend.h"

namespace engine {

std::unique_ptr<HttpBackend> MakePlatformHttp();

}  // namespace engine
