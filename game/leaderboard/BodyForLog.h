// How a server's answer body appears in the log: its length and a short prefix, never the whole
// body, which may be huge or hostile.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Bytes of a body the log shows at most.
inline constexpr std::size_t kLoggedBodyPrefix = 200;

// The body itself when it is short; otherwise "<n> bytes: <prefix>…", cut on a character
// boundary. Line breaks and other control characters are shown escaped, so a body writes no
// log lines of its own.
std::string BodyForLog(std::string_view body);
