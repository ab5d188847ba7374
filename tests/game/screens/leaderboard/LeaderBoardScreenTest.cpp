/*
 * Checks how a leaderboard screen turns LeaderboardData into rows. The first ten of the top list
 * go into the entries container; when the player is not among them, the extra container is
 * switched on for the rows around the player. The tests make player the same shared User as one of
 * the rows, and that row is the one expected to be selected. Rows are built from the fixture's
 * template and read back through its Rows function.
 */
#include "game/leaderboard/LogMask.h"
#include "game/screens/leaderboard/LeaderBoardScreen.h"

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "tests/game/screens/leaderboard/PanelFixture.h"

namespace leaderboard_test {
namespace {

using Leaderboard::LeaderboardData;
using Leaderboard::User;

std::shared_ptr<User> Row(const std::string& email, long long score) {
  return std::make_shared<User>(email, score);
}

// `count` rows "p1@x.io", "p2@x.io"... with falling scores.
std::vector<std::shared_ptr<User>> Players(int count) {
  // The scores fall by one from 2000, so the eleventh player has 1990.
  std::vector<std::shared_ptr<User>> users;
  for (int i = 0; i < count; ++i)
    users.push_back(Row("p" + std::to_string(i + 1) + "@x.io", 2000 - i));
  return users;
}

// app comes first because the screen's objects are created in its world, and content comes before
// screen because CreateScreen writes the row template into it.
class LeaderBoardScreenTest : public testing::Test {
 protected:
  LeaderBoardScreenTest() { engine::Log::SetConsoleLevel(engine::LogLevel::Error); }

  engine::Application app;
  testing_support::TempContent content;
  LeaderBoardScreen& screen = CreateScreen(content, "AllTime");
};

TEST_F(LeaderBoardScreenTest, TenthPlaceShowsTenRowsAndNoExtras) {
  LeaderboardData data;
  data.top = Players(10);
  // Index 9 is the last place that still fits into the ten shown rows, so the player is selected
  // there and needs no rows of their own.
  data.player = data.top[9];
  screen.ShowAuthorizedScreen(data);
  const auto rows = Rows(screen._entriesContainer);
  ASSERT_EQ(rows.size(), 10u);
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(rows[i].position, std::to_string(i + 1));
    // The color goes by the index from 0, so place 1 has the even color and place 2 the odd one.
    EXPECT_EQ(rows[i].even, i % 2 == 0) << i;
    EXPECT_EQ(rows[i].selected, i == 9) << i;
  }
  EXPECT_EQ(rows[0].email, "p1@******");
  EXPECT_EQ(rows[0].score, "2000");
  EXPECT_FALSE(screen._extraEntriesContainer->activeSelf());
  EXPECT_TRUE(Rows(screen._extraEntriesContainer).empty());
}

TEST_F(LeaderBoardScreenTest, BelowTheTopTenTheRowsAroundThePlayerFollow) {
  LeaderboardData data;
  // Eleven rows for ten places: the last one must be left out.
  data.top = Players(11);
  data.entriesAroundPlayer = {Row("above@x.io", 1991), Row("me@example.com", 1990),
                              Row("below@x.io", 1989)};
  data.player = data.entriesAroundPlayer[1];
  // Positions count outward from the player's own: the player is at index 1 of the three rows, so
  // the first gets 15 − 1 = 14 and the last 16.
  data.playerPos = 15;
  engine::LogCapture log;
  screen.ShowAuthorizedScreen(data);

  const auto top = Rows(screen._entriesContainer);
  ASSERT_EQ(top.size(), 10u);
  for (const ShownRow& row : top) EXPECT_FALSE(row.selected);
  EXPECT_TRUE(screen._extraEntriesContainer->activeSelf());
  const auto around = Rows(screen._extraEntriesContainer);
  ASSERT_EQ(around.size(), 3u);
  EXPECT_EQ(around[0].position, "14");
  EXPECT_EQ(around[1].position, "15");
  EXPECT_EQ(around[2].position, "16");
  EXPECT_EQ(around[1].email, "me@******");
  EXPECT_TRUE(around[1].selected);
  EXPECT_FALSE(around[0].selected);
  // The colors start anew in the extra container and go by the index there, not by the position:
  // place 14 is even here just as place 1 is in the top list.
  EXPECT_TRUE(around[0].even);
  EXPECT_FALSE(around[1].even);
  EXPECT_TRUE(log.Contains("Setting up leaderboard 3, index of player - -1"));
  EXPECT_TRUE(log.Contains("setting up entry - me@example.com"));
  EXPECT_TRUE(log.Contains("is view active? - True"));
}

TEST_F(LeaderBoardScreenTest, ASingleRowAroundThePlayerStandsAtThePlayersPosition) {
  LeaderboardData data;
  data.top = Players(10);
  data.entriesAroundPlayer = {Row("me@example.com", 5)};
  data.player = data.entriesAroundPlayer[0];
  // The player is at index 0 here, so the first row gets 42 itself; taking the player to be the
  // second row would give 41.
  data.playerPos = 42;
  screen.ShowAuthorizedScreen(data);
  const auto around = Rows(screen._extraEntriesContainer);
  ASSERT_EQ(around.size(), 1u);
  EXPECT_EQ(around[0].position, "42");
  EXPECT_TRUE(around[0].selected);
}

TEST_F(LeaderBoardScreenTest, NothingAroundThePlayerShowsAnEmptyExtraContainer) {
  LeaderboardData data;
  data.top = Players(11);
  // The eleventh player is outside the shown rows, so the extra container is switched on although
  // there are no entries to fill it.
  data.player = data.top[10];
  screen.ShowAuthorizedScreen(data);
  EXPECT_EQ(Rows(screen._entriesContainer).size(), 10u);
  EXPECT_TRUE(screen._extraEntriesContainer->activeSelf());
  EXPECT_TRUE(Rows(screen._extraEntriesContainer).empty());
}

TEST_F(LeaderBoardScreenTest, ShowingAgainReplacesTheRows) {
  LeaderboardData first;
  first.top = Players(11);
  first.entriesAroundPlayer = {Row("a@x.io", 1), Row("b@x.io", 0)};
  first.player = first.entriesAroundPlayer[0];
  screen.ShowAuthorizedScreen(first);
  app.RunFrame();
  LeaderboardData second;
  second.top = Players(2);
  second.player = second.top[0];
  screen.ShowAuthorizedScreen(second);
  // childCount, unlike Rows, also counts rows that are still being destroyed, so a frame has to
  // pass before the children are counted.
  app.RunFrame();
  EXPECT_EQ(screen._entriesContainer->transform().childCount(), 2);
  EXPECT_EQ(screen._extraEntriesContainer->transform().childCount(), 0);
  EXPECT_FALSE(screen._extraEntriesContainer->activeSelf());
}

TEST_F(LeaderBoardScreenTest, OnlyTheAuthorizedShowRaisesItsEvent) {
  int raised = 0;
  // The listener holds a reference to the local counter, so the event must not be raised after
  // this test's body ends.
  screen.OnAuthorizedScreenShow.AddListener([&] { ++raised; });
  LeaderboardData data;
  data.top = Players(1);
  data.player = data.top[0];
  // Both ways of showing fill the rows; the event is what tells them apart.
  screen.ShowNonAuthorizedScreen(data);
  EXPECT_EQ(raised, 0);
  EXPECT_EQ(Rows(screen._entriesContainer).size(), 1u);
  screen.ShowAuthorizedScreen(data);
  EXPECT_EQ(raised, 1);
}

TEST(LeaderBoardEntry, MasksAllButTheFirstThreeCharacters) {
  struct Case {
    const char* email;
    const char* shown;
  };
  for (const Case c :
       {Case{"twenty.chars@mail.ru", "twe******"}, Case{"a@b.io", "a@b******"},
        Case{"ab", "ab******"}, Case{"", "******"}, Case{"вова@почта.рф", "вов******"}}) {
    EXPECT_EQ(LogMask::MaskedEmail(c.email), c.shown) << c.email;
  }
}

}  // namespace
}  // namespace leaderboard_test
