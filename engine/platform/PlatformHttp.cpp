/*
 * Picks libcurl as the back end behind the HttpBackend interface.
 */
#include "engine/platform/PlatformHttp.h"

#include "engine/platform/CurlHttp.h"

namespace engine {

std::unique_ptr<HttpBackend> MakePlatformHttp() { return std::make_unique<CurlHttp>(); }

}  // namespace engine
