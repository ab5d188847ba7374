/*
 * Runs pairs of given and expected tokens through TokenMatches, where only identical, non-empty
 * text may match. The row without the padding shows that the text itself counts: a lenient Base64
 * decoder could read the same bytes from both.
 */
#include "apps/leaderboard-server/TokenCheck.h"

#include <gtest/gtest.h>

namespace leaderboard_server {
namespace {

TEST(TokenCheckTest, MatchesOnlyTheWholeConfiguredToken) {
  const struct {
    const char* given;
    const char* expected;
    bool matches;
  } cases[] = {
      {"c2VydmVyLXRlc3QtdG9rZW4hIQ==", "c2VydmVyLXRlc3QtdG9rZW4hIQ==", true},
      {"c2VydmVyLXRlc3QtdG9rZW4hIQ=X", "c2VydmVyLXRlc3QtdG9rZW4hIQ==", false},
      {"c2VydmVyLXRlc3QtdG9rZW4hIQ", "c2VydmVyLXRlc3QtdG9rZW4hIQ==", false},
      {"Bearer c2VydmVyLXRlc3QtdG9rZW4hIQ==", "c2VydmVyLXRlc3QtdG9rZW4hIQ==", false},
      {"", "c2VydmVyLXRlc3QtdG9rZW4hIQ==", false},
      {"", "", false},  // an unset token lets nobody in
  };
  for (const auto& c : cases) EXPECT_EQ(TokenMatches(c.given, c.expected), c.matches) << c.given;
}

}  // namespace
}  // namespace leaderboard_server
