/*
 * Checks how a player's saved score record is read from preferences, updated and dated against
 * server time. The fixture empties the process-wide preference store and pins the clock around
 * each test. Tests then either seed the raw keys or go through the record's own methods, and
 * compare its fields with what the store holds.
 */
#include "game/leaderboard/LeaderboardSavedData.h"

#include <gtest/gtest.h>

#include "engine/platform/Prefs.h"

namespace {

using engine::Prefs;

// A fixed server clock at 2026-12-23T09:00:00 and an empty preference store.
class LeaderboardSavedDataTest : public testing::Test {
 protected:
  LeaderboardSavedDataTest() {
    Prefs::Reset();
    SetServerTime("2026-12-23T09:00:00");
  }
  ~LeaderboardSavedDataTest() override {
    Prefs::Reset();
    LeaderboardApi::SetClock({});
  }
  // The clock runs on UTC while `text` is server time, so the offset comes off first: 09:00 server
  // time pins the clock at 06:00 UTC.
  static void SetServerTime(const char* text) {
    const auto utc = LeaderboardApi::ConvertToDateTime(text) - LeaderboardApi::kServerTimeOffset;
    LeaderboardApi::SetClock([utc] { return std::chrono::system_clock::time_point(utc); });
  }
  // An empty date or address leaves its key as it was instead of storing empty text; the score is
  // written regardless.
  static void Store(const char* date, int score, const char* email) {
    if (*date) Prefs::SetString("saved_score_date", date);
    Prefs::SetInt("saved_score", score);
    if (*email) Prefs::SetString("saved_email", email);
  }
};

TEST_F(LeaderboardSavedDataTest, LoadsTodaysBestAndAuthorization) {
  struct Case {
    const char* date;
    int score;
    const char* email;
    int todayBest;
    bool authorized;
  };
  const Case cases[] = {
      {"2026-12-23T00:00:01", 700, "me@example.com", 700, true},
      {"2026-12-22T23:59:59", 700, "me@example.com", 0, true},  // an earlier day
      {"2026-12-23T08:00:00", 700, "", 700, false},
      {"", 700, "me@example.com", 0, false},  // no stamp: the address is not read
  };
  for (const Case& c : cases) {
    // Without this the address of the second row would survive into the third, whose empty one
    // Store skips, and authorize it.
    Prefs::Reset();
    Store(c.date, c.score, c.email);
    LeaderboardSavedData data;
    data.LoadSavedData();
    EXPECT_EQ(data.savedTodayBestScore, c.todayBest) << c.date;
    EXPECT_EQ(data.isAuthorized, c.authorized) << c.date << " " << c.email;
    EXPECT_EQ(data.GetTodayBestScore(), c.todayBest) << c.date;
  }
}

TEST_F(LeaderboardSavedDataTest, AStampThatDoesNotParseLeavesTheInitialRecord) {
  Store("23.12.2026 09:00", 700, "me@example.com");
  LeaderboardSavedData data;
  EXPECT_THROW(data.LoadSavedData(), std::invalid_argument);
  EXPECT_EQ(data.savedEmail, "");
  EXPECT_EQ(data.savedTodayBestScore, 0);
  EXPECT_EQ(data.lastDate, LeaderboardApi::kMinDate);
  EXPECT_FALSE(data.isAuthorized);
}

TEST_F(LeaderboardSavedDataTest, TodaysBestFallsToZeroWhenTheDayChanges) {
  LeaderboardSavedData data;
  data.UpdateData(1200, "2026-12-23T09:00:00");
  EXPECT_EQ(data.GetTodayBestScore(), 1200);
  SetServerTime("2026-12-23T23:59:59");
  EXPECT_EQ(data.GetTodayBestScore(), 1200);
  SetServerTime("2026-12-24T00:00:00");
  EXPECT_EQ(data.GetTodayBestScore(), 0);
  // The day is compared when the getter is called; the saved field still holds yesterday's 1200.
  EXPECT_EQ(data.savedTodayBestScore, 1200);
}

TEST_F(LeaderboardSavedDataTest, UpdateStoresWhateverItIsGiven) {
  LeaderboardSavedData data;
  data.UpdateData(1200, "2026-12-23T08:00:00");
  // The lower 700 replaces 1200: scores are not compared here, so keeping the higher one is up to
  // the caller.
  data.UpdateData(700, "2026-12-23T09:00:00");
  EXPECT_EQ(data.savedTodayBestScore, 700);
  EXPECT_EQ(Prefs::GetInt("saved_score"), 700);
  EXPECT_EQ(Prefs::GetString("saved_score_date"), "2026-12-23T09:00:00");
}

TEST_F(LeaderboardSavedDataTest, SavingAnAddressFillsOnlyMissingScoreKeys) {
  LeaderboardSavedData data;
  data.SaveNewEmail("me@example.com");
  EXPECT_EQ(Prefs::GetString("saved_email"), "me@example.com");
  // The default of -1 tells a stored 0 from a missing key.
  EXPECT_EQ(Prefs::GetInt("saved_score", -1), 0);
  EXPECT_EQ(Prefs::GetString("saved_score_date"), "2026-12-23T09:00:00");
  EXPECT_FALSE(data.isAuthorized);

  // The address key stays, but score and stamp now exist, so the next save must leave both alone,
  // even with a stamp three days old.
  Store("2026-12-20T10:00:00", 900, "");
  data.SaveNewEmail("other@example.com");
  EXPECT_EQ(Prefs::GetInt("saved_score"), 900);
  EXPECT_EQ(Prefs::GetString("saved_score_date"), "2026-12-20T10:00:00");
  EXPECT_EQ(data.savedEmail, "other@example.com");
}

}  // namespace
