/*
 * Drives the leaderboard's HTTP operations through a real TLS client and compares statuses, bodies
 * and log lines. Most tests use a fixture that starts a server of its own, fills it through Send
 * and reads it back through Get, Neighbours or NeighboursToday, so no results leak between tests.
 * The limit tests build their own servers, because they need small budgets set before the start.
 * Stamps are fixed dates near the test server's clock, which the day tests move by hand.
 */
#include "apps/leaderboard-server/LeaderboardRoutes.h"

#include "tests/apps/leaderboard-server/RawConnection.h"
#include "tests/apps/leaderboard-server/TestServer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace leaderboard_server::testing {
namespace {

using namespace std::chrono;
using nlohmann::json;

constexpr const char* kBase = "/api/users/";

// The exact bytes the game writes for a result.
std::string Record(const std::string& email, long long score, const std::string& stamp) {
  // The address goes through dump(), which quotes and escapes it, so line breaks or quotes in it
  // still give valid JSON. The stamp is pasted in as it is, which lets tests send impossible
  // dates.
  return "{\"Email\": " + json(email).dump() + ", \"Score\": " + std::to_string(score) +
         ", \"PostStamp\": \"" + stamp + "\"}";
}

std::string Path(const std::string& operation) {
  return kBase + operation;
}

// The address is percent-encoded here because the fixture's client has its own encoding switched
// off; encoding twice would turn %40 into %2540.
std::string TodayPath(const std::string& email, int todayScore = 0) {
  return Path("user.neighbors.today") + "?todayscore=" + std::to_string(todayScore) +
         "&email=" + httplib::detail::encode_query_param(email);
}

class LeaderboardRoutesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    client = server.AuthorizedClient();
    client->set_url_encode(false);  // paths are sent already encoded, as the game sends them
  }

  // A successful upload answers 302, also when the server already had the result. A failed ASSERT
  // leaves only this helper, so the calling test goes on with the failure recorded.
  void Send(const std::string& email, long long score,
            const std::string& stamp = "2026-12-23T10:00:00") {
    const auto result =
        client->Post(Path("user.create"), Record(email, score, stamp), "application/json");
    ASSERT_TRUE(result);
    ASSERT_EQ(result->status, 302) << result->body;
  }

  // ASSERT macros need a function returning void, so a lost connection is recorded with EXPECT and
  // gives a null JSON value. A body that is not JSON makes parse throw, which fails the test.
  json Get(const std::string& path, int status) {
    const auto result = client->Get(path);
    EXPECT_TRUE(result);
    if (!result) return {};
    EXPECT_EQ(result->status, status) << path;
    return json::parse(result->body);
  }

  // The score of 1 is arbitrary, since the server ranks the player by the stored best.
  json Neighbours(const std::string& email) {
    const auto result = client->Post(Path("user.neighbors"),
                                     Record(email, 1, "2026-12-23T10:00:00"), "application/json");
    EXPECT_TRUE(result);
    if (!result) return {};
    EXPECT_EQ(result->status, 200);
    return json::parse(result->body);
  }

  json NeighboursToday(const std::string& email) {
    const auto result = client->Post(TodayPath(email), "", "application/json");
    EXPECT_TRUE(result);
    if (!result) return {};
    EXPECT_EQ(result->status, 200);
    return json::parse(result->body);
  }

  static std::vector<std::string> Emails(const json& users) {
    std::vector<std::string> emails;
    for (const json& user : users) emails.push_back(user.at("Email"));
    return emails;
  }

  // Declared before client, so it is destroyed after it and the connection closes while the server
  // still exists.
  TestServer server;
  std::unique_ptr<httplib::SSLClient> client;
};

// Each token is tried on each operation, with 401 expected for all but the right one. The wrong
// ones include no header at all and the right token without its first character.
TEST_F(LeaderboardRoutesTest, EveryOperationWantsTheToken) {
  const struct {
    const char* method;
    std::string path;
    std::string body;
    int status;
  } operations[] = {
      {"POST", Path("user.create"), Record("a@b.ru", 5, "2026-12-23T10:00:00"), 302},
      {"GET", Path("user.scores"), "", 201},
      {"GET", Path("user.today"), "", 201},
      {"POST", Path("user.neighbors"), Record("a@b.ru", 5, "2026-12-23T10:00:00"), 200},
      {"POST", TodayPath("a@b.ru"), "", 200},
      {"GET", "/user.scores", "", 201},  // the same operations answer at the root
  };
  // The right token comes last, so the lists are still empty while the others are tried.
  const std::optional<std::string> tokens[] = {std::nullopt, "wrong",
                                               std::string(kTestToken).substr(1), kTestToken};
  for (const auto& token : tokens) {
    auto plain = server.Client();
    if (token) plain->set_default_headers({{"Authorization", *token}});
    for (const auto& op : operations) {
      const auto result = std::string(op.method) == "GET"
                              ? plain->Get(op.path)
                              : plain->Post(op.path, op.body, "application/json");
      ASSERT_TRUE(result) << op.path;
      EXPECT_EQ(result->status, token == kTestToken ? op.status : 401)
          << op.method << " " << op.path << " with " << token.value_or("no token");
    }
    if (token != kTestToken) {
      // Asked through the fixture's authorized client: the refused user.create calls must have
      // left nothing behind.
      EXPECT_EQ(Get(Path("user.scores"), 201), json::array());
    }
  }
}

TEST_F(LeaderboardRoutesTest, RefusesBadRequestsAndStoresNothing) {
  // The stamp limits are tested one second past the edge: from 2026-12-23T09:00:00, both
  // 2026-12-24T09:00:01 and 2026-12-22T08:59:59 are 86401 seconds away, against 86400 in a day.
  // The year 9999 tries a very large distance.
  const struct {
    std::string path;
    std::string body;
    const char* error;
  } cases[] = {
      {Path("user.create"), R"({"Email": )", "malformed JSON"},
      {Path("user.create"), R"({"Email": "a@b.ru", "Score": 5})", "missing member \"PostStamp\""},
      {Path("user.create"), Record("a@b.ru", -5, "2026-12-23T10:00:00"),
       "\"Score\" must be between 0 and 2147483647"},
      {Path("user.create"), Record("a@b.ru", 5, "2026-12-32T10:00:00"),
       "\"PostStamp\" must be a date-time written as yyyy-MM-ddTHH:mm:ss"},
      // The server's clock reads 2026-12-23T09:00:00.
      {Path("user.create"), Record("a@b.ru", 5, "2026-12-24T09:00:01"),
       "\"PostStamp\" is more than a day away from server time"},
      {Path("user.create"), Record("a@b.ru", 5, "2026-12-22T08:59:59"),
       "\"PostStamp\" is more than a day away from server time"},
      {Path("user.create"), Record("a@b.ru", 5, "9999-12-31T23:59:59"),
       "\"PostStamp\" is more than a day away from server time"},
      {Path("user.neighbors"), "not json", "malformed JSON"},
      {Path("user.neighbors.today") + "?todayscore=5", "", "missing query parameter \"email\""},
      {Path("user.neighbors.today") + "?email=a%40b.ru", "",
       "missing query parameter \"todayscore\""},
      {Path("user.neighbors.today") + "?todayscore=many&email=a%40b.ru", "",
       "the score must be a decimal integer"},
  };
  for (const auto& c : cases) {
    const auto result = client->Post(c.path, c.body, "application/json");
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 400) << c.path << " " << c.body;
    EXPECT_EQ(json::parse(result->body), json({{"error", c.error}})) << c.body;
  }
  // One look at the end is enough, as any case that stored a result with an address would show up
  // here.
  EXPECT_EQ(Get(Path("user.scores"), 201), json::array());
}

TEST_F(LeaderboardRoutesTest, AResultWithoutAnAddressIsStoredButNeverListed) {
  const auto result =
      client->Post(Path("user.create"), Record("", 5, "2026-12-23T10:00:00"), "application/json");
  ASSERT_TRUE(result);
  EXPECT_EQ(result->status, 302);
  EXPECT_EQ(json::parse(result->body), json({{"stored", true}}));
  Send("a@b.ru", 1);
  EXPECT_EQ(Emails(Get(Path("user.scores"), 201)), std::vector<std::string>{"a@b.ru"});
  EXPECT_EQ(Emails(Get(Path("user.today"), 201)), std::vector<std::string>{"a@b.ru"});
  // This is the answer for a player with no place: one empty list inside the outer array, instead
  // of a position followed by rows.
  EXPECT_EQ(Neighbours("").dump(), "[[]]");
  EXPECT_EQ(NeighboursToday("").dump(), "[[]]");
}

TEST_F(LeaderboardRoutesTest, ClientTextReachesTheLogEscaped) {
  engine::LogCapture log;
  // The address holds a real line break followed by text shaped like a log entry. Written raw it
  // would start a line of its own; escaped, it becomes the four characters \x0a.
  Send("a@b.ru\n[W] Refused forged", 5);
  ASSERT_TRUE(log.Contains("Stored result a@b.ru\\x0a[W] Refused forged 5 2026-12-23T10:00:00"));
  // Looks at all captured lines, so a line break let through by some other message fails too.
  for (const engine::LogLine& line : log.Lines()) {
    EXPECT_EQ(line.text.find('\n'), std::string::npos) << line.text;
  }
}

// A raw connection is needed because an ordinary client would send the body it promised.
TEST_F(LeaderboardRoutesTest, TheTokenIsCheckedBeforeTheBodyIsRead) {
  TlsConnection connection(server.Port());
  ASSERT_TRUE(connection.Established());
  // The headers promise a body that never comes: only an answer before reading it can come back.
  ASSERT_TRUE(connection.Send(
      "POST /api/users/user.create HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: wrong\r\n"
      "Content-Type: application/json\r\nContent-Length: 10000\r\n\r\n"));
  const std::string answer = connection.Receive(std::chrono::seconds(3));
  EXPECT_TRUE(answer.starts_with("HTTP/1.1 401")) << answer;
  // The promised 10000 bytes were never read, so on a connection kept open they would be taken for
  // the start of the next request.
  EXPECT_NE(answer.find("Connection: close"), std::string::npos) << answer;
}

// The address is charged even for an upload that the player's limit refuses. Uploads 1 to 5
// therefore spend its burst of 5, although only four of them are stored, and the sixth is refused
// for a player not seen before.
TEST(LeaderboardRoutesLimitTest, UploadsPastAPlayersOrAnAddressesLimitAreRefusedWith429) {
  TestServer server([](ServerConfig& config) {
    config.uploadsPerAddress = {.burst = 5, .perMinute = 1};
    config.uploadsPerPlayer = {.burst = 2, .perMinute = 1};
  });
  const auto client = server.AuthorizedClient();
  const auto upload = [&](const std::string& email, int score) {
    const auto result = client->Post(
        Path("user.create"), Record(email, score, "2026-12-23T10:00:00"), "application/json");
    // -1 stands for no answer at all, which matches no expected status.
    return result ? result->status : -1;
  };
  EXPECT_EQ(upload("a@b.ru", 1), 302);
  EXPECT_EQ(upload("a@b.ru", 2), 302);
  EXPECT_EQ(upload("a@b.ru", 3), 429);  // the player's burst is spent
  EXPECT_EQ(upload("b@b.ru", 4), 302);
  EXPECT_EQ(upload("", 5), 302);        // no player, so only the address counts
  EXPECT_EQ(upload("c@b.ru", 6), 429);  // the address's burst is spent
  const auto top = client->Get(Path("user.scores"));
  ASSERT_TRUE(top);
  EXPECT_EQ(json::parse(top->body).size(), 2u);
  EXPECT_EQ(json::parse(top->body)[1].at("Score"), 2);
}

// All kinds of list draw on one budget, including the neighbour lists asked for by POST. Four
// different requests spend the burst of 4, so the fifth gets 429.
TEST(LeaderboardRoutesLimitTest, ListsPastAnAddressesLimitAreRefusedWith429) {
  TestServer server(
      [](ServerConfig& config) { config.readsPerAddress = {.burst = 4, .perMinute = 1}; });
  const auto client = server.AuthorizedClient();
  const auto status = [](const httplib::Result& result) { return result ? result->status : -1; };
  EXPECT_EQ(status(client->Get(Path("user.scores"))), 201);
  EXPECT_EQ(status(client->Get(Path("user.today"))), 201);
  EXPECT_EQ(status(client->Post(Path("user.neighbors"), Record("a@b.ru", 1, "2026-12-23T10:00:00"),
                                "application/json")),
            200);
  EXPECT_EQ(status(client->Post(TodayPath("a@b.ru"), "", "application/json")), 200);
  const auto refused = client->Get(Path("user.scores"));
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->status, 429);
  EXPECT_EQ(json::parse(refused->body),
            json({{"error", "too many lists asked for; ask again later"}}));
  // Uploads have limits of their own.
  EXPECT_EQ(status(client->Post(Path("user.create"), Record("a@b.ru", 1, "2026-12-23T10:00:00"),
                                "application/json")),
            302);
}

TEST_F(LeaderboardRoutesTest, ListsUsersWithTheMembersTheGameReads) {
  Send("игрок@почта.рф", 1234, "2026-12-23T10:00:00");
  // Comparing parsed JSON ignores spacing and member order, but an extra or missing member still
  // fails.
  EXPECT_EQ(Get(Path("user.scores"), 201),
            json::parse(R"([{"Id": 1, "Email": "игрок@почта.рф", "Score": 1234,
                             "PostStamp": "2026-12-23T10:00:00"}])"));
}

TEST_F(LeaderboardRoutesTest, TopListHoldsEachPlayersBestHighestFirstAndTenAtMost) {
  // Gives p0 100, p1 110 and so on up to p11 with 210.
  for (int i = 0; i < 12; ++i) Send("p" + std::to_string(i) + "@b.ru", 100 + i * 10);
  Send("p0@b.ru", 500);    // a better result replaces the player's row
  Send("p11@b.ru", 50);    // a worse one does not
  Send("late@b.ru", 500);  // equal to p0's best, reached later
  Send("Late@b.ru", 130);  // another player: addresses differ in case
  const json top = Get(Path("user.scores"), 201);
  EXPECT_EQ(Emails(top),
            (std::vector<std::string>{"p0@b.ru", "late@b.ru", "p11@b.ru", "p10@b.ru", "p9@b.ru",
                                      "p8@b.ru", "p7@b.ru", "p6@b.ru", "p5@b.ru", "p4@b.ru"}));
  EXPECT_EQ(top[0].at("Score"), 500);
  // 210 is 100 + 11 * 10, so the later 50 did not replace it.
  EXPECT_EQ(top[2].at("Score"), 210);
}

// The server's day runs three hours ahead of UTC, and stamps are read in that local time. All
// three results are sent before the clock is moved, while their stamps lie within a day of it: 15
// hours ahead for the morning one, 21 hours behind for yesterday's.
TEST_F(LeaderboardRoutesTest, TodaysListsFollowTheServerDay) {
  Send("evening@b.ru", 900, "2026-12-23T23:59:59");
  Send("morning@b.ru", 100, "2026-12-24T00:00:00");
  Send("yesterday@b.ru", 5000, "2026-12-22T12:00:00");

  server.clock.SetUtc(sys_days(year{2026} / 12 / 23) + 20h + 59min + 59s);  // 23:59:59 there
  EXPECT_EQ(Emails(Get(Path("user.today"), 201)), std::vector<std::string>{"evening@b.ru"});
  // The morning result is stored already, but its day has not begun, so the player has no place
  // today.
  EXPECT_EQ(NeighboursToday("morning@b.ru").dump(), "[[]]");

  server.clock.SetUtc(sys_days(year{2026} / 12 / 23) + 21h);  // midnight of the 24th there
  EXPECT_EQ(Emails(Get(Path("user.today"), 201)), std::vector<std::string>{"morning@b.ru"});
  // Position 1 despite the 900 of the evening before: only results of the current day are ranked.
  EXPECT_EQ(NeighboursToday("morning@b.ru")[0], 1);
  EXPECT_EQ(NeighboursToday("evening@b.ru").dump(), "[[]]");
  // The all-time list is not cut by days.
  EXPECT_EQ(Emails(Get(Path("user.scores"), 201)),
            (std::vector<std::string>{"yesterday@b.ru", "evening@b.ru", "morning@b.ru"}));
}

TEST_F(LeaderboardRoutesTest, NeighboursAreTheRowsAboveAndBelowThePlayer) {
  // Scores fall by 100 from p1 with 1200 to p12 with 100, so p6 has 700.
  for (int i = 1; i <= 12; ++i) Send("p" + std::to_string(i) + "@b.ru", 1300 - i * 100);
  Send("tie@b.ru", 700);  // equal to p6, reached later, so placed after p6

  // Positions count from 1 over all thirteen rows. The tie stands seventh, which moves everybody
  // from p7 down by one: p11 is twelfth and p12 thirteenth.
  const struct {
    const char* email;
    int position;
    std::vector<std::string> rows;
  } cases[] = {
      {"p11@b.ru", 12, {"p10@b.ru", "p11@b.ru", "p12@b.ru"}},
      {"tie@b.ru", 7, {"p6@b.ru", "tie@b.ru", "p7@b.ru"}},
      {"p6@b.ru", 6, {"p5@b.ru", "p6@b.ru", "tie@b.ru"}},
      {"p12@b.ru", 13, {"p11@b.ru", "p12@b.ru"}},  // the bottom has nobody below
      {"p2@b.ru", 2, {"p1@b.ru", "p2@b.ru", "p3@b.ru"}},
      {"p1@b.ru", 1, {"p1@b.ru"}},  // the leader alone: the game numbers rows from the one above
  };
  for (const auto& c : cases) {
    const json answer = Neighbours(c.email);
    // A found player's answer is a pair: the position, then the rows around it from best to worst.
    ASSERT_EQ(answer.size(), 2u) << answer;
    EXPECT_EQ(answer[0], c.position) << c.email;
    EXPECT_EQ(Emails(answer[1]), c.rows) << c.email;
  }
}

TEST_F(LeaderboardRoutesTest, NeighboursOfAPlayerWithoutAResultAreTheEmptyAnswer) {
  Send("a@b.ru", 100);
  for (const char* email : {"nobody@b.ru", "A@b.ru", ""}) {
    const auto result = client->Post(Path("user.neighbors"),
                                     Record(email, 300, "2026-12-23T10:00:00"), "application/json");
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 200);
    EXPECT_EQ(result->body, "[[]]") << email;
  }
}

TEST_F(LeaderboardRoutesTest, NeighboursRankTheStoredBestNotTheScoreSent) {
  Send("a@b.ru", 300);
  Send("b@b.ru", 200);
  const auto result = client->Post(
      Path("user.neighbors"), Record("b@b.ru", 999, "2026-12-23T11:00:00"), "application/json");
  ASSERT_TRUE(result);
  EXPECT_EQ(json::parse(result->body)[0], 2);
  const auto today = client->Post(TodayPath("b@b.ru", 999), "", "application/json");
  ASSERT_TRUE(today);
  EXPECT_EQ(today->body, result->body);
}

TEST_F(LeaderboardRoutesTest, AnAddressWithQueryCharactersReachesTheServerUnchanged) {
  // Unencoded, the + would be read as a space, the & would end the parameter and the # would start
  // a fragment. The player is alone on the list, so the own row is the first one.
  const std::string email = "a+b&c=d#e@b.ru";
  Send(email, 100);
  const json answer = NeighboursToday(email);
  ASSERT_EQ(answer.size(), 2u) << answer;
  EXPECT_EQ(answer[1][0].at("Email"), email);
}

TEST_F(LeaderboardRoutesTest, TodaysNeighboursAcceptAPostWithoutContentLength) {
  Send("a@b.ru", 100);
  // The request is filled in by hand, with neither a body nor a content type.
  httplib::Request request;
  request.method = "POST";
  request.path = TodayPath("a@b.ru", 100);
  request.headers = {{"Authorization", kTestToken}};
  const auto result = client->send(request);
  ASSERT_TRUE(result);
  EXPECT_EQ(result->status, 200);
  EXPECT_EQ(json::parse(result->body)[0], 1);
}

// A result is the same only if address, score and stamp all match. The resend answers 302 like the
// first, and only the body tells them apart.
TEST_F(LeaderboardRoutesTest, AResendOfTheSameResultIsStoredOnce) {
  const std::string record = Record("a@b.ru", 700, "2026-12-23T10:00:00");
  const auto first = client->Post(Path("user.create"), record, "application/json");
  const auto again = client->Post(Path("user.create"), record, "application/json");
  ASSERT_TRUE(first && again);
  EXPECT_EQ(first->status, 302);
  EXPECT_EQ(again->status, 302);  // the game clears its pending result on this answer
  EXPECT_EQ(json::parse(first->body), json({{"stored", true}}));
  EXPECT_EQ(json::parse(again->body), json({{"stored", false}}));

  Send("a@b.ru", 700, "2026-12-23T10:05:00");  // the same score reached again is a new result
  Send("b@b.ru", 10);
  const json top = Get(Path("user.scores"), 201);
  ASSERT_EQ(top.size(), 2u);
  EXPECT_EQ(top[0].at("Id"), 1);
  EXPECT_EQ(top[1].at("Id"), 3);
}

}  // namespace
}  // namespace leaderboard_server::testing
