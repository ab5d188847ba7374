/*
 * Checks the leaderboard client from the time stamps it writes to the bytes it sends. A pinned
 * clock and tables of texts cover the dates. For the requests, a scripted server answers while the
 * test pumps until a callback has stored an Outcome, which is then held against the rule of that
 * operation. The last group points the client at a raw socket over plain HTTP instead, so that
 * header order and query encoding are compared as sent. The clock and the current
 * LeaderboardConfig are shared state, so each test puts its own in use before it starts a request.
 */
#include "game/leaderboard/LeaderboardApi.h"

#include <gtest/gtest.h>

#include <optional>

#include "game/leaderboard/User.h"
#include "tests/engine/platform/LoopbackServers.h"
#include "tests/game/leaderboard/LeaderboardFixture.h"

namespace leaderboard_test {
namespace {

using Leaderboard::User;

// --- Time stamps ---

TEST(LeaderboardApiDate, ServerTimeIsUtcPlusThreeHours) {
  LeaderboardApi::SetClock([] { return std::chrono::system_clock::time_point(TestUtc()); });
  EXPECT_EQ(LeaderboardApi::GetStringDate(), "2026-12-23T09:00:00");
  // Fifteen hours on, the server's day has changed while the UTC day has not: 21:00 UTC on the
  // 23rd is midnight of the 24th. The extra 250 ms must vanish from the text, which holds whole
  // seconds.
  LeaderboardApi::SetClock([] {
    return std::chrono::system_clock::time_point(TestUtc() + std::chrono::hours(15) + 250ms);
  });
  EXPECT_EQ(LeaderboardApi::GetStringDate(), "2026-12-24T00:00:00");
  // The clock outlives the test, so the fixed one is replaced here; otherwise later tests would go
  // on reading it.
  LeaderboardApi::SetClock({});
}

// Parsing and formatting must be exact inverses, also on a leap day and in year 1, which is where
// kMinDate lies.
TEST(LeaderboardApiDate, ReadsBackWhatItWrites) {
  for (const char* text : {"2026-12-23T09:00:00", "0001-01-01T00:00:00", "2024-02-29T23:59:59"}) {
    EXPECT_EQ(LeaderboardApi::FormatDate(LeaderboardApi::ConvertToDateTime(text)), text);
  }
  EXPECT_EQ(LeaderboardApi::FormatDate(LeaderboardApi::kMinDate), "0001-01-01T00:00:00");
}

// Each text breaks one rule: an empty or partial text, a wrong separator, a suffix after the
// seconds, or a field out of range. 2025-02-29 has the right shape but names no real day, unlike
// 2024-02-29 above, so the calendar is checked as well as the digits.
TEST(LeaderboardApiDate, RejectsAnythingButTheOneForm) {
  for (const char* text :
       {"", "2026-12-23", "2026-12-23 09:00:00", "2026-12-23T09:00:00Z", "2026-12-23T09:00:00.5",
        "2026-13-01T00:00:00", "2025-02-29T00:00:00", "2026-12-23T24:00:00", "2026-12-23T09:60:00",
        "0000-01-01T00:00:00", "2026-12-2xT09:00:00", "2026/12/23T09:00:00"}) {
    EXPECT_THROW(LeaderboardApi::ConvertToDateTime(text), std::invalid_argument) << text;
  }
}

// --- Success rules ---

enum class Operation { SendResult, Top10, Top10Today, Neighbors, NeighborsToday };

// Kept in an optional by its users: an empty optional means that no callback has run yet, which is
// not the same as a failure.
struct Outcome {
  bool succeeded = false;
  std::string body;
};

// Starts the request and returns at once. The callbacks hold `outcome` by reference, so it must
// stay alive until one of them has run. The success callback of SendResult is given no body, hence
// the empty one stored for it.
void Start(Operation operation, std::optional<Outcome>& outcome) {
  auto text = [&outcome](const std::string& body) { outcome = Outcome{true, body}; };
  auto fail = [&outcome] { outcome = Outcome{false, {}}; };
  const User user("me@example.com", 10);
  switch (operation) {
    case Operation::SendResult:
      return LeaderboardApi::SendResult(
          "me@example.com", 10, "2026-12-23T09:00:00",
          [&outcome] {
            outcome = Outcome{true, {}};
          },
          fail);
    case Operation::Top10:
      return LeaderboardApi::GetTop10(text, fail);
    case Operation::Top10Today:
      return LeaderboardApi::GetTop10Today(text, fail);
    case Operation::Neighbors:
      return LeaderboardApi::GetNeighbors(user, text, fail);
    case Operation::NeighborsToday:
      return LeaderboardApi::GetNeighborsToday(user.Email, 0, text, fail);
  }
}

// One scripted answer (status and body, served at `path`) and whether the operation must count it
// as a success.
struct RuleCase {
  Operation operation;
  const char* path;
  int status;
  const char* body;
  bool succeeds;
};

class LeaderboardApiRules : public LeaderboardTest {
 protected:
  // Completions must come from the pump and not from inside the call, so the outcome has to be
  // empty straight after Start. The result is still empty if the pump gave up waiting, so callers
  // check it before they read it.
  std::optional<Outcome> Run(Operation operation) {
    std::optional<Outcome> outcome;
    Start(operation, outcome);
    EXPECT_FALSE(outcome) << "a callback ran inside the call";
    EXPECT_TRUE(PumpUntil([&] { return outcome.has_value(); }));
    return outcome;
  }
};

TEST_F(LeaderboardApiRules, EachOperationHasItsOwnSuccessRule) {
  // Sending a result passes on 200, 201 or 302 and needs no body, yet 204 fails. The top lists
  // take 200 or 201 and the neighbour lists 200 alone, and both need a body: the same 201 with a
  // list is a success for Top10 and a failure for Neighbors.
  const RuleCase cases[] = {
      {Operation::SendResult, "user.create", 302, "", true},
      {Operation::SendResult, "user.create", 200, "", true},
      {Operation::SendResult, "user.create", 201, "{}", true},
      {Operation::SendResult, "user.create", 204, "", false},
      {Operation::SendResult, "user.create", 401, "{}", false},
      {Operation::SendResult, "user.create", 500, "{}", false},
      {Operation::Top10, "user.scores", 201, "[]", true},
      {Operation::Top10, "user.scores", 200, "[]", true},
      {Operation::Top10, "user.scores", 200, "", false},
      {Operation::Top10, "user.scores", 302, "[]", false},
      {Operation::Top10, "user.scores", 404, "[]", false},
      {Operation::Top10Today, "user.today", 201, "[]", true},
      {Operation::Top10Today, "user.today", 302, "[]", false},
      {Operation::Top10Today, "user.today", 201, "", false},
      {Operation::Neighbors, "user.neighbors", 200, "[[]]", true},
      {Operation::Neighbors, "user.neighbors", 201, "[[]]", false},
      {Operation::Neighbors, "user.neighbors", 200, "", false},
      {Operation::NeighborsToday, "user.neighbors.today", 200, "[[]]", true},
      {Operation::NeighborsToday, "user.neighbors.today", 201, "[[]]", false},
      {Operation::NeighborsToday, "user.neighbors.today", 302, "[[]]", false},
      {Operation::NeighborsToday, "user.neighbors.today", 200, "", false},
  };
  for (const RuleCase& c : cases) {
    server.Script(c.path, {c.status, c.body});
    const std::optional<Outcome> outcome = Run(c.operation);
    // Reading an empty optional below would be undefined, so this case is reported and the
    // remaining ones still run.
    if (!outcome) {
      ADD_FAILURE() << c.path << " " << c.status << ": no completion";
      continue;
    }
    EXPECT_EQ(outcome->succeeded, c.succeeds) << c.path << " " << c.status << " '" << c.body << "'";
    if (c.succeeds && c.operation != Operation::SendResult) {
      EXPECT_EQ(outcome->body, c.body);
    }
  }
}

TEST_F(LeaderboardApiRules, NoResponseAtAllTakesTheFailPath) {
  // The request is accepted but never answered, which leaves the client's own time limit to end
  // it. The other cases fail before a request is delivered: at the closed port, in the TLS
  // handshake, or for want of an endpoint. That is why the count at the end is 1.
  server.Script("user.scores", {200, "[]", ScriptedServer::kNever});
  TestCertificate stranger;
  struct FailureCase {
    const char* what;
    const char* logged;  // how the HTTP client names the failure
    std::function<void(LeaderboardConfig&)> configure;
  };
  const FailureCase cases[] = {
      {"refused", "could not connect",
       [](LeaderboardConfig& c) {
         c.apiEndpoint =
             "https://127.0.0.1:" + std::to_string(engine::test::ClosedPort()) + "/api/users/";
       }},
      {"never answers", "timed out", [](LeaderboardConfig&) {}},
      {"untrusted certificate", "untrusted certificate",
       [&](LeaderboardConfig& c) { c.caFile = stranger.certificate; }},
      {"no server configured", "", [](LeaderboardConfig& c) { c.apiEndpoint.clear(); }},
  };
  // Every case changes a fresh copy of this config; otherwise the closed port of the first case
  // would also decide the ones after it.
  const LeaderboardConfig base = LeaderboardConfig::Current();
  for (const FailureCase& c : cases) {
    LeaderboardConfig config = base;
    c.configure(config);
    LeaderboardConfig::Use(config);
    engine::LogCapture log;
    const std::optional<Outcome> outcome = Run(Operation::Top10);
    ASSERT_TRUE(outcome) << c.what;
    EXPECT_FALSE(outcome->succeeded) << c.what;
    // An empty text means that the case expects no particular log line.
    if (*c.logged) {
      EXPECT_TRUE(AnyLineHolds(log, c.logged)) << c.what;
    }
  }
  EXPECT_EQ(server.Count("user.scores"), 1) << "only the stalled request reached the server";
}

// Covers both ends of a neighbours request, with a response and without one. A single capture
// spans the two, so the closing loop proves that the token shows up in neither log.
TEST_F(LeaderboardApiRules, NeighbourCompletionsLogWhatCame) {
  engine::LogCapture log;
  server.Script("user.neighbors", {200, "[[]]"});
  Run(Operation::Neighbors);
  EXPECT_TRUE(log.Contains("trying to get neighbors"));
  EXPECT_TRUE(log.Contains("got response, null? = False"));
  EXPECT_TRUE(log.Contains("status = 200, text = [[]]"));

  LeaderboardConfig config = LeaderboardConfig::Current();
  config.apiEndpoint =
      "https://127.0.0.1:" + std::to_string(engine::test::ClosedPort()) + "/api/users/";
  LeaderboardConfig::Use(config);
  Run(Operation::NeighborsToday);
  EXPECT_TRUE(log.Contains("got response, null? = True"));
  for (const engine::LogLine& line : log.Lines()) {
    EXPECT_EQ(line.text.find(kToken), std::string::npos) << line.text;
  }
}

// --- What goes over the wire ---

TEST_F(LeaderboardApiRules, SendsTheCredentialAndTheResultRecord) {
  // Each Run waits for its completion before the next begins, which fixes the order of the
  // recorded requests: the send first, then the list.
  Run(Operation::SendResult);
  Run(Operation::Top10);
  const auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 2u);
  const auto& sent = requests[0];
  EXPECT_EQ(sent.method, "POST");
  EXPECT_EQ(sent.body,
            R"({"Email":"me@example.com", "Score":10, "PostStamp":"2026-12-23T09:00:00"})");
  EXPECT_EQ(sent.headers.find("Authorization")->second, kToken);
  EXPECT_EQ(sent.headers.find("Accept")->second, "*/*");
  EXPECT_EQ(sent.headers.find("Content-Type")->second, "application/json");
  const auto& top = requests[1];
  EXPECT_EQ(top.method, "GET");
  EXPECT_EQ(top.headers.find("Authorization")->second, kToken);
  EXPECT_EQ(top.headers.count("Content-Type"), 0u);
}

TEST_F(LeaderboardApiRules, NeighboursTodayCarryTodaysBestAndTheAddressUnchanged) {
  server.Script("user.neighbors.today", {200, "[[]]"});
  std::optional<Outcome> outcome;
  // Holds characters that have a meaning of their own in a query. Sent as it is, the value would
  // end at the first '&' and arrive as "a".
  const std::string address = "a&b=c+d#e%f g@x.io";
  LeaderboardApi::GetNeighborsToday(
      address, 1200,
      [&](const std::string& body) {
        outcome = Outcome{true, body};
      },
      [&] {
        outcome = Outcome{false, {}};
      });
  ASSERT_TRUE(PumpUntil([&] { return outcome.has_value(); }));
  const auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].method, "POST");
  EXPECT_EQ(requests[0].query.at("todayscore"), "1200");
  EXPECT_EQ(requests[0].query.at("email"), address);
  EXPECT_EQ(requests[0].body, "");
  EXPECT_EQ(requests[0].headers.find("Content-Type")->second, "application/json");
}

// The exact bytes: header order, query text and body, seen by a raw socket over plain HTTP.
class LeaderboardApiWire : public LeaderboardTest {
 protected:
  // Returns the request as the socket received it. The config in use is changed before `send`
  // runs, and the pump goes on until nothing is in flight, so the bytes are read only after the
  // exchange is over.
  std::string Capture(const std::function<void()>& send) {
    engine::test::RawHttpServer raw("HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\n[[]]");
    LeaderboardConfig config = LeaderboardConfig::Current();
    config.apiEndpoint = "http://127.0.0.1:" + std::to_string(raw.Port()) + "/api/users/";
    LeaderboardConfig::Use(config);
    send();
    PumpUntil([] { return engine::Http::InFlight() == 0; });
    return raw.Received();
  }
  // Looks for a whole header line, since the line breaks on both sides keep it from matching a
  // part of another one. Gives npos if it is absent.
  static size_t At(const std::string& request, const std::string& line) {
    return request.find("\r\n" + line + "\r\n");
  }
};

TEST_F(LeaderboardApiWire, ResultRecordHeadersComeInOrder) {
  const std::string request = Capture(
      [] { LeaderboardApi::SendResult("\"Вова\"@пример.рф", -3, "2026-12-23T09:00:00", {}, {}); });
  EXPECT_TRUE(request.starts_with("POST /api/users/user.create HTTP/1.1\r\n")) << request;
  const size_t authorization = At(request, std::string("Authorization: ") + kToken);
  const size_t accept = At(request, "Accept: */*");
  const size_t type = At(request, "Content-Type: application/json");
  // These two are checked first because npos is the largest size_t: with Content-Type missing,
  // `accept < type` would still hold. A missing Accept needs no check, as npos is then not below
  // `type`.
  ASSERT_NE(authorization, std::string::npos) << request;
  ASSERT_NE(type, std::string::npos) << request;
  EXPECT_LT(authorization, accept);
  EXPECT_LT(accept, type);
  EXPECT_TRUE(
      request.ends_with("\r\n\r\n{\"Email\":\"\\\"Вова\\\"@пример.рф\", \"Score\":-3, "
                        "\"PostStamp\":\"2026-12-23T09:00:00\"}"))
      << request;
}

// The score keeps its low 32 bits: 5,000,000,001 - 4,294,967,296 = 705,032,705. The stamp is set
// by hand so that the whole body is known in advance.
TEST_F(LeaderboardApiWire, NeighboursSendTheUsersOwnRecord) {
  User user("me@example.com", 5'000'000'001);  // narrowed to 32 bits on the way
  user.PostStamp = LeaderboardApi::ConvertToDateTime("2026-01-02T03:04:05");
  const std::string request = Capture([&] { LeaderboardApi::GetNeighbors(user, {}, {}); });
  EXPECT_TRUE(request.starts_with("POST /api/users/user.neighbors HTTP/1.1\r\n")) << request;
  EXPECT_TRUE(request.ends_with(
      R"({"Email":"me@example.com", "Score":705032705, "PostStamp":"2026-01-02T03:04:05"})"))
      << request;
}

// '&', '=', '+', '#' and '@' each become a percent code. Both values travel in the query, so the
// body is empty: its length is sent as 0 and the request ends with the blank line after the
// headers.
TEST_F(LeaderboardApiWire, NeighboursTodayEncodeTheAddressAsAQueryValue) {
  const std::string request =
      Capture([] { LeaderboardApi::GetNeighborsToday("a&b=c+d#e@x.io", 0, {}, {}); });
  EXPECT_TRUE(request.starts_with(
      "POST /api/users/user.neighbors.today?todayscore=0&email=a%26b%3Dc%2Bd%23e%40x.io "
      "HTTP/1.1\r\n"))
      << request;
  EXPECT_NE(At(request, "Content-Length: 0"), std::string::npos) << request;
  EXPECT_TRUE(request.ends_with("\r\n\r\n"));
}

}  // namespace
}  // namespace leaderboard_test
