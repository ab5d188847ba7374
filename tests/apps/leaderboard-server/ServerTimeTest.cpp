/*
 * Pins the text form of a stamp and the server's clock, which runs three hours ahead of UTC. The
 * server day and the stamps have to agree on that offset, or a result could be filed under the
 * wrong day.
 */
#include "apps/leaderboard-server/ServerTime.h"

#include <gtest/gtest.h>

namespace leaderboard_server {
namespace {

using namespace std::chrono;

TEST(ServerTimeTest, AcceptsOnlyRealDateTimesInTheOneTextForm) {
  const struct {
    const char* text;
    bool valid;
  } cases[] = {
      {"2026-12-23T10:00:00", true},
      {"2024-02-29T23:59:59", true},
      {"2026-02-29T10:00:00", false},  // not a leap year
      {"2026-13-01T10:00:00", false},
      {"2026-12-00T10:00:00", false},
      {"2026-12-23T24:00:00", false},
      {"2026-12-23T10:60:00", false},
      {"2026-12-23T10:00:60", false},
      {"2026-12-23 10:00:00", false},
      {"2026-12-23T10:00:00Z", false},
      {"2026-12-23T10:00:00.5", false},
      {"2026-12-23T10:00", false},
      {"2026-1-23T10:00:00", false},
      {"２026-12-23T10:00:00", false},
      {"0000-01-01T00:00:00", false},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsStamp(c.text), c.valid) << c.text;
}

TEST(ServerTimeTest, TheServerDayTurnsAtNineOClockUtc) {
  const sys_days day = year{2026} / 12 / 23;
  // 20:59:59 UTC is 23:59:59 server time, still the 23rd; one second later it is midnight and the
  // 24th begins.
  EXPECT_EQ(ServerDay(day + 20h + 59min + 59s), "2026-12-23");
  EXPECT_EQ(ServerDay(day + 21h), "2026-12-24");
  EXPECT_EQ(ServerDay(sys_days(year{2026} / 12 / 31) + 21h), "2027-01-01");
}

TEST(ServerTimeTest, AStampNamesItsInstantInServerTime) {
  const sys_days day = year{2026} / 12 / 23;
  EXPECT_EQ(StampInstant("2026-12-23T03:00:00"), day);
  // Going back three hours crosses midnight: 02:59:59 on the 24th is 23:59:59 UTC on the 23rd.
  EXPECT_EQ(StampInstant("2026-12-24T02:59:59"), day + 23h + 59min + 59s);
  EXPECT_EQ(StampInstant("2027-01-01T00:00:00"), sys_days(year{2026} / 12 / 31) + 21h);
}

}  // namespace
}  // namespace leaderboard_server
