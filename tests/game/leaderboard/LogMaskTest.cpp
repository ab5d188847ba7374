/*
 * Checks that log lines lose e-mail addresses and the API credential while the rest of their text
 * stays as it was.
 */
#include "game/leaderboard/LogMask.h"

#include <gtest/gtest.h>

namespace {

TEST(LogMaskTest, AddressesInALineAreShownAsTheLeaderboardShowsThem) {
  struct Case {
    const char* line;
    const char* shown;
  };
  const Case cases[] = {
      {"Sending results: runner@example.org, 500, 2026-12-23T10:00:00",
       "Sending results: run******, 500, 2026-12-23T10:00:00"},
      {"Saving state to save later игрок@пример.рф 5 date",
       "Saving state to save later игр****** 5 date"},
      {"to <a.b@c.de> and x@y.com.", "to <a.b******> and x@y******."},
      {"two: first@a.io second@b.io", "two: fir****** sec******"},
      // No dotted domain, no address: scores, handles and stray signs stay.
      {"@home 5@ a@b @ user@localhost", "@home 5@ a@b @ user@localhost"},
      {"no address at all", "no address at all"},
  };
  for (const Case& c : cases) EXPECT_EQ(LogMask::MaskEmails(c.line), c.shown) << c.line;
}

TEST(LogMaskTest, TheCredentialIsHiddenWholeAndWithoutItsScheme) {
  const LogMask mask("Bearer s3cr3t-t0ken");
  EXPECT_EQ(mask("header Bearer s3cr3t-t0ken sent"), "header ****** sent");
  EXPECT_EQ(mask("token=s3cr3t-t0ken for me@example.com"), "token=****** for me@******");
  // A mask built without a credential changes nothing here.
  EXPECT_EQ(LogMask()("nothing secret"), "nothing secret");
}

}  // namespace
