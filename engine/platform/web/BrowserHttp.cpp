/*
 * Makes FetchHttp the HTTP back end that a web build gets.
 */
#include "engine/platform/PlatformHttp.h"
#include "engine/platform/web/FetchHttp.h"

namespace engine {

std::unique_ptr<HttpBackend> MakePlatformHttp() { return std::make_unique<FetchHttp>(); }

}  // namespace engine
