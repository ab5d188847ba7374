#include "game/leaderboard/EmailPattern.h"

#include <gtest/gtest.h>

namespace {

TEST(EmailPattern, IsTheFullPatternText) {
  EXPECT_EQ(EmailPattern::kValidEmailPattern.size(), 126u);
}

TEST(EmailPattern, AcceptsAndRejectsAsTheAddressRulesSay) {
  struct Case {
    const char* address;
    bool valid;
  };
  const Case cases[] = {
      {"player@example.com", true},
      {"Player.Name+tag@Example.COM", true},
      {"o'neil!#$%&*/=?^_`{|}~-@mail.ru", true},
      {"@example.com", true},  // an empty local part passes
      {"\"quoted @ \\\"local\\\"\"@example.com", true},
      {"почта@домен.рф", false},  // the final part takes Latin letters only
      {"user@почта.рф", false},
      {"user@aпочтаb.ru", true},  // \w covers any letter inside the name
      {"user@sub.domain.co.uk", true},
      {"user@example.com\n", true},  // $ also matches before one final line break
      {"user@example.com\n\n", false},
      {"user@example.com ", false},
      {" user@example.com", false},
      {".user@example.com", false},
      {"user.@example.com", false},
      {"us..er@example.com", false},
      {"user@example.c", false},  // one-letter final part
      {"user@e.com", false},      // one-character name before the last dot
      {"user@ex.com", true},
      {"user@example", false},
      {"user@-example.com", false},
      {"user@example.com.", false},
      {"us er@example.com", false},
      {"\"unterminated@example.com", false},
      {"\"a\rb\"@example.com", false},
      {"", false},
      {"\xff@example.com", false},  // not UTF-8
  };
  const EmailPattern pattern;
  for (const Case& c : cases) {
    EXPECT_EQ(pattern.Matches(c.address), c.valid) << c.address;
  }
}

// No address is longer than 254 characters, so a longer text is refused before the pattern's
// backtracking runs over it; a final line break does not count, a multi-byte letter counts once.
TEST(EmailPattern, TextLongerThanAnAddressCanBeIsRejected) {
  const std::string domain = "@example.com";  // 12 characters
  struct Case {
    std::string address;
    bool valid;
  };
  const Case cases[] = {
      {std::string(242, 'a') + domain, true},
      {std::string(242, 'a') + domain + "\n", true},
      {std::string(243, 'a') + domain, false},
      {"user@bя" + std::string(244, 'b') + ".ru", true},  // 'я': two bytes, one character
      {std::string(10'000, 'a') + domain, false},
  };
  const EmailPattern pattern;
  for (const Case& c : cases) {
    EXPECT_EQ(pattern.Matches(c.address), c.valid) << c.address.size() << " bytes";
  }
}

TEST(EmailPattern, ABrokenPatternIsAnError) {
  EXPECT_THROW(EmailPattern("(unclosed"), std::invalid_argument);
}

}  // namespace
