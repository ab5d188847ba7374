/*
 * Hands out VORN_VERSION as a view, so callers copy nothing.
 */
#include "engine/platform/BuildVersion.h"

namespace engine {

std::string_view BuildVersion() {
  return VORN_VERSION;
}

}  // namespace engine
