// The application's version, fixed when it is built.
#pragma once

#include <string_view>

namespace engine {

// For example "0.1.0"; the project version of the build.
std::string_view BuildVersion();

}  // namespace engine
