/*
 * Checks that control characters and backslashes in client text are escaped for the log, while
 * Cyrillic passes unchanged.
 */
#include "apps/leaderboard-server/LogText.h"

#include <gtest/gtest.h>

namespace leaderboard_server {
namespace {

TEST(LogTextTest, ClientTextStaysOnItsLineAndReadsBackUnambiguously) {
  // The text with a zero byte needs its length given, or it would end at "a". Doubling backslashes
  // keeps a typed \x0a distinct from an escaped line break.
  const struct {
    std::string text;
    std::string logged;
  } cases[] = {
      {"a@b.ru", "a@b.ru"},
      {"игрок@почта.рф", "игрок@почта.рф"},
      {"a@b.ru\n[I] Stored result forged@b.ru", "a@b.ru\\x0a[I] Stored result forged@b.ru"},
      {"a\rb\tc", "a\\x0db\\x09c"},
      {"\x1b[2J", "\\x1b[2J"},  // a terminal escape
      {std::string("a\0b", 3), "a\\x00b"},
      {"\x7f", "\\x7f"},
      {"a\\x0ab", "a\\\\x0ab"},  // the client's own backslash is doubled
  };
  for (const auto& c : cases) EXPECT_EQ(EscapedForLog(c.text), c.logged) << c.text;
}

}  // namespace
}  // namespace leaderboard_server
