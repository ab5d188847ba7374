/*
 * Wraps one compiled PCRE2 pattern: the constructor compiles it or throws, and Matches tests a
 * text against it with match data created and freed in each call.
 */
#include "game/leaderboard/EmailPattern.h"

// Has to be defined before pcre2.h is included; 8 makes the plain function names work on bytes, as
// UTF-8 needs.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <fmt/format.h>
#include <pcre2.h>

#include <stdexcept>

struct EmailPattern::Compiled {
  pcre2_code* code = nullptr;
  // Runs too when the constructor throws; the code is null then, which pcre2_code_free accepts.
  ~Compiled() { pcre2_code_free(code); }
};

EmailPattern::EmailPattern(std::string_view pattern) : _compiled(std::make_unique<Compiled>()) {
  int error = 0;
  PCRE2_SIZE offset = 0;
  _compiled->code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(),
                                  PCRE2_UTF | PCRE2_UCP | PCRE2_CASELESS, &error, &offset, nullptr);
  if (!_compiled->code) {
    PCRE2_UCHAR message[256];
    pcre2_get_error_message(error, message, sizeof message);
    throw std::invalid_argument(fmt::format("e-mail pattern does not compile at {}: {}", offset,
                                            reinterpret_cast<const char*>(message)));
  }
}

// Defined here because unique_ptr can delete Compiled only where the type is complete.
EmailPattern::~EmailPattern() = default;

namespace {

// Characters of UTF-8 text, counting each lead byte; stops counting past `limit`.
size_t CharactersUpTo(std::string_view text, size_t limit) {
  size_t characters = 0;
  for (const char c : text) {
    // Counting ends at limit + 1, so a huge paste costs no full scan: with a limit of 254, the
    // 255th character stops it.
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80 && ++characters > limit) break;
  }
  return characters;
}

}  // namespace

bool EmailPattern::Matches(std::string_view text) const {
  std::string_view address = text;
  // Affects the length check only; the match below still gets the whole text, and just one line
  // break is left out of the count.
  if (!address.empty() && address.back() == '\n') address.remove_suffix(1);
  if (CharactersUpTo(address, kMaxAddressCharacters) > kMaxAddressCharacters) return false;
  pcre2_match_data* match = pcre2_match_data_create_from_pattern(_compiled->code, nullptr);
  if (!match) throw std::bad_alloc();
  // Negative results are "no match" or an error such as invalid UTF-8; both reject the text.
  const int result = pcre2_match(_compiled->code, reinterpret_cast<PCRE2_SPTR>(text.data()),
                                 text.size(), 0, 0, match, nullptr);
  pcre2_match_data_free(match);
  return result >= 0;
}
