/*
 * Escapes the text in one pass, byte by byte.
 */
#include "apps/leaderboard-server/LogText.h"

#include <fmt/format.h>

namespace leaderboard_server {

std::string EscapedForLog(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (char c : text) {
    // As a signed char, a UTF-8 byte such as 0xC3 would be negative and pass for a control
    // character.
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\\') {
      escaped += "\\\\";
    } else if (byte < 0x20 || byte == 0x7f) {
      escaped += fmt::format("\\x{:02x}", byte);
    } else {
      escaped += c;
    }
  }
  return escaped;
}

}  // namespace leaderboard_server
