/*
 * Escapes client text byte by byte for the log, and masks an address by cutting it before
 * escaping, so the cut never splits an escape.
 */
#include "apps/leaderboard-server/LogText.h"

#include <fmt/format.h>

#include "engine/ui/Utf8.h"

namespace leaderboard_server {

std::string EscapedForLog(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\\') {
      escaped += "\\\\";
    } else if (byte < 0x20 || byte == 0x7f) {
      // A newline becomes the four characters \x0a; bytes from 0x80 up pass unchanged, which keeps
      // UTF-8 text whole.
      escaped += fmt::format("\\x{:02x}", byte);
    } else {
      escaped += c;
    }
  }
  return escaped;
}

std::string MaskedForLog(std::string_view email) {
  if (email.empty()) return {};
  constexpr size_t kShownCharacters = 3;
  return EscapedForLog(email.substr(0, engine::Utf8::OffsetOf(email, kShownCharacters))) +
         "******";
}

}  // namespace leaderboard_server
