/*
 * Drives Provider against a scripted server and checks the leaderboard it composes. The top list
 * is asked for first; the player's local row is added to it, unless the list already has a row
 * with his address. Only a place below the tenth leads to a second request, for the rows around
 * him. Tests script the answers first, then call Compose, which runs frames until a callback has
 * delivered data or reported failure. The last test stands apart and reads placeholder rows from a
 * content file.
 */
#include "game/leaderboard/Provider.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/game/leaderboard/LeaderboardFixture.h"
#include "tests/support/TempContent.h"

namespace leaderboard_test {
namespace {

using Leaderboard::LeaderboardData;
using Leaderboard::Provider;

constexpr const char* kMe = "me@example.com";

// Users "p1@x.io" ... with the given scores, as the server lists them.
nlohmann::json Users(std::initializer_list<std::pair<std::string, long long>> rows) {
  // Ids count up from 1 in the order given, and the rows are not sorted, so a test can list them
  // out of score order.
  auto users = nlohmann::json::array();
  int id = 1;
  for (const auto& [email, score] : rows) {
    users.push_back(
        {{"Id", id++}, {"Email", email}, {"Score", score}, {"PostStamp", "2026-12-23T08:00:00"}});
  }
  return users;
}

// Scores fall by 10 a row from 2000: row 0 has 2000, row 9 has 1910, row 190 has 100. With ten
// rows or fewer each one beats the default local score of 100, so `count` sets the player's place:
// 9 rows make him tenth, 10 make him eleventh.
nlohmann::json HigherPlayers(int count) {
  auto users = nlohmann::json::array();
  for (int i = 0; i < count; ++i) {
    users.push_back({{"Id", i + 1},
                     {"Email", "p" + std::to_string(i + 1) + "@x.io"},
                     {"Score", 2000 - i * 10},
                     {"PostStamp", "2026-12-23T08:00:00"}});
  }
  return users;
}

struct Composed {
  std::shared_ptr<LeaderboardData> data;  // empty when the failure callback ran
};

class ProviderTest : public LeaderboardTest {
 protected:
  // Two levels of emptiness are kept apart: an empty optional means that neither callback ran,
  // while a Composed with an empty pointer means that the failure callback ran. Tests therefore
  // check `result` before they look at `result->data`.
  std::optional<Composed> Compose(bool today, const std::string& email = kMe, int score = 100) {
    std::optional<Composed> result;
    auto received = [&](std::shared_ptr<LeaderboardData> data) {
      EXPECT_FALSE(result) << "two completions";
      result = Composed{std::move(data)};
    };
    auto failed = [&] {
      EXPECT_FALSE(result) << "two completions";
      result = Composed{};
    };
    Provider provider;
    if (today) {
      // Both score arguments get the same number, so a test through this path cannot tell which of
      // them was used.
      provider.GetTodayTopData(email, score, score, received, failed);
    } else {
      provider.GetTopData(email, score, received, failed);
    }
    EXPECT_TRUE(PumpUntil([&] { return result.has_value(); }));
    RunFrames(3);  // a second completion would show here
    return result;
  }
  // The two operations succeed with different statuses, 201 here and 200 for the neighbours. They
  // are not interchangeable: a 201 answer to user.neighbors is a failure, as
  // AFailedRequestAtEitherStepIsAFailure shows.
  void ScriptTop(const nlohmann::json& users) { server.Script("user.scores", {201, users.dump()}); }
  // Takes raw text rather than JSON so that broken bodies can be scripted too.
  void ScriptAround(const std::string& body) { server.Script("user.neighbors", {200, body}); }
};

// Nine rows score above 100, so the local row lands at index 9, the last place that needs no
// second request. Its Id of 0 marks it as made locally, since the scripted rows count from 1.
TEST_F(ProviderTest, TenthPlaceNeedsNoNeighbours) {
  ScriptTop(HigherPlayers(9));
  const auto result = Compose(false);
  ASSERT_TRUE(result && result->data);
  const LeaderboardData& data = *result->data;
  ASSERT_EQ(data.top.size(), 10u);
  EXPECT_EQ(data.top[9], data.player);
  EXPECT_EQ(data.player->Email, kMe);
  EXPECT_EQ(data.player->Score, 100);
  EXPECT_EQ(data.player->Id, 0);
  EXPECT_EQ(server.Count("user.neighbors"), 0);
  EXPECT_TRUE(data.entriesAroundPlayer.empty());
}

// Ten better rows push the player to index 10, which triggers the second request. Its answer is a
// pair of position and rows, here 12 and three rows. `player` then points to the server's row with
// 120, while the top list keeps its eleven entries and the request itself still carries the local
// 100.
TEST_F(ProviderTest, EleventhPlaceAsksForTheRowsAroundThePlayer) {
  ScriptTop(HigherPlayers(10));
  ScriptAround(
      nlohmann::json::array({12, Users({{"p11@x.io", 150}, {kMe, 120}, {"p13@x.io", 90}})}).dump());
  const auto result = Compose(false);
  ASSERT_TRUE(result && result->data);
  const LeaderboardData& data = *result->data;
  EXPECT_EQ(data.playerPos, 12);
  ASSERT_EQ(data.entriesAroundPlayer.size(), 3u);
  EXPECT_EQ(data.player, data.entriesAroundPlayer[1]);
  EXPECT_EQ(data.player->Score, 120) << "the server's row, not the local score";
  EXPECT_EQ(data.top.size(), 11u);

  const auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[1].operation, "user.neighbors");
  const auto sent = nlohmann::json::parse(requests[1].body);
  EXPECT_EQ(sent["Email"], kMe);
  EXPECT_EQ(sent["Score"], 100);
}

// An answer holding just an empty list is valid and means no neighbours. The position stays 0 and
// `player` remains the locally inserted row at index 10.
TEST_F(ProviderTest, NothingAroundThePlayerLeavesTheListAsItWas) {
  ScriptTop(HigherPlayers(10));
  ScriptAround("[[]]");
  const auto result = Compose(false);
  ASSERT_TRUE(result && result->data);
  EXPECT_TRUE(result->data->entriesAroundPlayer.empty());
  EXPECT_EQ(result->data->playerPos, 0);
  EXPECT_EQ(result->data->top[10], result->data->player);
}

// The address is already in the list, so no second row is inserted and the local 100 is dropped in
// favour of the server's 900. The scripted order 50, 900, 300 comes back as 900, 300, 50.
TEST_F(ProviderTest, ThePlayersOwnServerRowIsUsedAsItIs) {
  ScriptTop(Users({{"a@x.io", 50}, {kMe, 900}, {"b@x.io", 300}}));
  const auto result = Compose(false, kMe, 100);
  ASSERT_TRUE(result && result->data);
  const LeaderboardData& data = *result->data;
  ASSERT_EQ(data.top.size(), 3u);
  EXPECT_EQ(data.top[0], data.player);
  EXPECT_EQ(data.player->Score, 900);
  EXPECT_EQ(data.top[1]->Score, 300);
  EXPECT_EQ(data.top[2]->Score, 50);
}

TEST_F(ProviderTest, AddressesDifferingInCaseAreDifferentPlayers) {
  ScriptTop(Users({{"Me@example.com", 900}}));
  const auto result = Compose(false, kMe, 100);
  ASSERT_TRUE(result && result->data);
  ASSERT_EQ(result->data->top.size(), 2u);
  EXPECT_EQ(result->data->top[1], result->data->player);
  EXPECT_EQ(result->data->player->Email, kMe);
}

TEST_F(ProviderTest, AnEmptyTopListHoldsOnlyThePlayer) {
  ScriptTop(nlohmann::json::array());
  const auto result = Compose(false);
  ASSERT_TRUE(result && result->data);
  ASSERT_EQ(result->data->top.size(), 1u);
  EXPECT_EQ(result->data->top[0], result->data->player);
}

// Absent members get defaults instead of failing: no Score reads as 0, no PostStamp as the current
// date. Sorting gives 5000000000, the player's 100, then 0, which is why the second row is found
// at index 2. The first score does not fit in 32 bits, and the unknown member "rank" is ignored.
TEST_F(ProviderTest, UserMembersMatchWithoutRegardToCase) {
  server.Script(
      "user.scores",
      {201,
       R"([{"id":7,"EMAIL":"a@x.io","score":5000000000,"poststamp":"2026-01-02T03:04:05.123","rank":1},
                          {"Email":"b@x.io"}])"});
  const auto result = Compose(false, kMe, 100);
  ASSERT_TRUE(result && result->data);
  const auto& top = result->data->top;
  ASSERT_EQ(top.size(), 3u);
  EXPECT_EQ(top[0]->Id, 7);
  EXPECT_EQ(top[0]->Email, "a@x.io");
  EXPECT_EQ(top[0]->Score, 5000000000);
  EXPECT_EQ(LeaderboardApi::FormatDate(top[0]->PostStamp), "2026-01-02T03:04:05");
  EXPECT_EQ(top[2]->Email, "b@x.io");
  EXPECT_EQ(top[2]->Score, 0);
  // Compared with a fresh GetDate call, so both calls have to yield the same value.
  EXPECT_EQ(top[2]->PostStamp, LeaderboardApi::GetDate());
}

// Other servers write ISO 8601 with a zone; the game keeps server time (UTC + 3 h). A score
// written as a number with a zero fraction is still a whole score.
TEST_F(ProviderTest, StampsWithAZoneAndWholeScoresWithAFractionAreRead) {
  struct Case {
    const char* stamp;
    const char* serverTime;  // nullptr: the answer cannot be used
  };
  // A zoned stamp is taken to UTC and then moved on 3 hours: 23:30 at -01:30 is 01:00 UTC the next
  // day, so 04:00 on the 24th. A stamp without a zone is already server time and stays unchanged.
  // The last four are refused for an offset of 24 hours, a one-digit offset, a zone in words and a
  // point without digits.
  const Case cases[] = {
      {"2026-12-23T06:00:00Z", "2026-12-23T09:00:00"},
      {"2026-12-23T06:00:00.250z", "2026-12-23T09:00:00"},
      {"2026-12-23T09:00:00+03:00", "2026-12-23T09:00:00"},
      {"2026-12-23T23:30:00-0130", "2026-12-24T04:00:00"},
      {"2026-12-23T06:00:00+05", "2026-12-23T04:00:00"},
      {"2026-12-23T09:00:00", "2026-12-23T09:00:00"},
      {"2026-12-23T06:00:00+24:00", nullptr},
      {"2026-12-23T06:00:00+3", nullptr},
      {"2026-12-23T06:00:00 UTC", nullptr},
      {"2026-12-23T06:00:00.Z", nullptr},
  };
  for (const Case& c : cases) {
    server.Script("user.scores",
                  {201, nlohmann::json::array({{{"Email", "a@x.io"}, {"Score", 5.0},
                                                {"PostStamp", c.stamp}}})
                            .dump()});
    const auto result = Compose(false, kMe, 100);
    ASSERT_TRUE(result) << c.stamp;
    if (!c.serverTime) {
      EXPECT_FALSE(result->data) << c.stamp;
      continue;
    }
    ASSERT_TRUE(result->data) << c.stamp;
    // The row's score of 5 is below the player's 100, so it sits at index 1.
    EXPECT_EQ(LeaderboardApi::FormatDate(result->data->top[1]->PostStamp), c.serverTime) << c.stamp;
    EXPECT_EQ(result->data->top[1]->Score, 5);
  }
  // 5.5 and -0.5 are not whole, and 1e300 is beyond any integer type. One such score fails the
  // whole answer, not just its row.
  for (const char* score : {"5.5", "1e300", "-0.5"}) {
    server.Script("user.scores", {201, std::string(R"([{"Email":"a@x.io","Score":)") + score + "}]"});
    const auto result = Compose(false, kMe, 100);
    ASSERT_TRUE(result) << score;
    EXPECT_FALSE(result->data) << score;
  }
}

// A server may send far more than the panel shows: ten top rows, and the rows around the player
// (above, his own, below). The log gets the length and the start of a body, never all of it.
TEST_F(ProviderTest, ListsAreCutToWhatThePanelShowsAndBodiesAreNotLoggedWhole) {
  nlohmann::json many = HigherPlayers(5000);
  // Puts the lowest score, 2000 - 49990 = -47990, first, so cutting to ten rows before sorting
  // would keep it and lose the 2000.
  std::swap(many[0], many[4999]);  // the server's order is not relied upon
  ScriptTop(many);
  nlohmann::json around = HigherPlayers(200);
  // Makes the second of 200 rows the player's, so the cut must keep rows 0 to 2, with him in the
  // middle.
  around[1]["Email"] = kMe;
  ScriptAround(nlohmann::json::array({10, around}).dump());
  engine::LogCapture log;
  const auto result = Compose(false, kMe, 100);
  ASSERT_TRUE(result && result->data);
  const LeaderboardData& data = *result->data;
  ASSERT_EQ(data.top.size(), 11u);
  EXPECT_EQ(data.top[0]->Score, 2000);
  EXPECT_EQ(data.top[9]->Score, 1910);
  EXPECT_EQ(data.top[10]->Email, kMe);
  ASSERT_EQ(data.entriesAroundPlayer.size(), 3u);
  EXPECT_EQ(data.entriesAroundPlayer[1], data.player);
  const std::string body = many.dump();
  bool summarised = false;
  for (const engine::LogLine& line : log.Lines()) {
    EXPECT_LT(line.text.size(), 400u) << line.text.substr(0, 100);
    // Searching backwards from position 0 can match only at the start of the line, so this is a
    // prefix test for the body's length and its first characters.
    summarised |= line.text.rfind(std::to_string(body.size()) + " bytes: [{", 0) == 0;
  }
  EXPECT_TRUE(summarised);
}

// The list for today has its own pair of operations; a count of 0 for user.scores proves that the
// general list is not asked for as well.
TEST_F(ProviderTest, TodaysListUsesTodaysOperations) {
  engine::LogCapture log;
  server.Script("user.today", {201, HigherPlayers(10).dump()});
  server.Script("user.neighbors.today", {200, "[[]]"});
  const auto result = Compose(true);
  ASSERT_TRUE(result && result->data);
  EXPECT_TRUE(log.Contains("Requesting Top10 Today me@example.com 100"));
  EXPECT_TRUE(log.Contains("Inserting player in Top10 Today me@example.com 100"));
  EXPECT_EQ(server.Count("user.scores"), 0);
  EXPECT_EQ(server.Count("user.today"), 1);
  EXPECT_EQ(server.Count("user.neighbors.today"), 1);
}

// A body the composition cannot use must end in the failure callback, not in silence.
TEST_F(ProviderTest, UnusableAnswersAreFailures) {
  struct Case {
    const char* top;
    const char* around;  // nullptr: the player is in the top ten, no neighbour request
  };
  const std::string tenAbove = HigherPlayers(10).dump();
  // Missing members are tolerated, but present ones must have the right type and range:
  // 99999999999, for instance, is too large for a 32-bit Id. The last four fail at the second
  // step, on a cut-off array, a position without rows, a position given as text and an object in
  // place of the row list.
  const Case cases[] = {
      {"not json", nullptr},
      {R"({"Email":"a@x.io"})", nullptr},
      {R"([{"Email":"a@x.io","Score":"many"}])", nullptr},
      {R"([{"Email":"a@x.io","PostStamp":"yesterday"}])", nullptr},
      {R"([{"Id":99999999999}])", nullptr},
      {tenAbove.c_str(), "[[ ]"},
      {tenAbove.c_str(), "[5]"},
      {tenAbove.c_str(), R"(["5", []])"},
      {tenAbove.c_str(), R"([5, {"Email":"a@x.io"}])"},
  };
  for (const Case& c : cases) {
    server.Script("user.scores", {201, c.top});
    if (c.around) ScriptAround(c.around);
    const auto result = Compose(false);
    ASSERT_TRUE(result) << c.top << " / " << (c.around ? c.around : "");
    EXPECT_FALSE(result->data) << c.top << " / " << (c.around ? c.around : "");
  }
}

// Both bodies would be usable with the expected status, so the status alone causes the failure. At
// the second step the top list has already arrived, yet the caller gets no partial data.
TEST_F(ProviderTest, AFailedRequestAtEitherStepIsAFailure) {
  server.Script("user.scores", {500, "[]"});
  auto result = Compose(false);
  ASSERT_TRUE(result);
  EXPECT_FALSE(result->data);
  EXPECT_EQ(server.Count("user.neighbors"), 0);

  ScriptTop(HigherPlayers(10));
  server.Script("user.neighbors", {201, "[[]]"});
  result = Compose(false);
  ASSERT_TRUE(result);
  EXPECT_FALSE(result->data);
}

}  // namespace
}  // namespace leaderboard_test

namespace leaderboard_test {
namespace {

TEST(ProviderFakePlayers, AppendsThePlaceholderRows) {
  engine::Application app;
  testing_support::TempContent content;
  content.Write(
      "Jsons/fakePlayers.json",
      R"([{"email":"anna@x.io","position":1,"score":900},{"EMAIL":"boris@x.io","Position":2,"SCORE":800}])");
  std::vector<Leaderboard::Entry> rows{{"first@x.io", 0, 1}};
  Leaderboard::Provider().CreateFakePlayers(rows);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[1].email, "anna@x.io");
  EXPECT_EQ(rows[2].email, "boris@x.io");
  EXPECT_EQ(rows[2].position, 2);
  EXPECT_EQ(rows[2].score, 800);
}

}  // namespace
}  // namespace leaderboard_test
