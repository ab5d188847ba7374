/*
 * Shortens a long body first and escapes it afterwards, so the limit counts bytes of the body and
 * the logged text can be longer.
 */
#include "game/leaderboard/BodyForLog.h"

#include <fmt/format.h>

namespace {

bool IsContinuationByte(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

std::string Escaped(std::string_view text) {
  std::string shown;
  shown.reserve(text.size());
  for (const char c : text) {
    // The cast keeps bytes from 0x80 up, negative where char is signed, out of this range, so
    // UTF-8 letters pass unchanged.
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
      shown += fmt::format("\\x{:02X}", static_cast<unsigned char>(c));
    } else {
      shown += c;
    }
  }
  return shown;
}

}  // namespace

std::string BodyForLog(std::string_view body) {
  if (body.size() <= kLoggedBodyPrefix) return Escaped(body);
  // Steps back to a lead byte: if a three-byte character starts at index 199, the cut moves from
  // 200 to 199.
  size_t cut = kLoggedBodyPrefix;
  while (cut > 0 && IsContinuationByte(body[cut])) --cut;
  return fmt::format("{} bytes: {}…", body.size(), Escaped(body.substr(0, cut)));
}
