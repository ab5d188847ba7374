// How a request's address appears in the log: scheme, host, port and path only, since queries and
// user info may carry personal data or secrets. "(malformed URL)" when it does not parse.
#pragma once

#include <string>

namespace engine {

std::string UrlForLog(const std::string& text);

}  // namespace engine
