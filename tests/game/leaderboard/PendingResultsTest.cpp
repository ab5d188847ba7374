#include "game/leaderboard/PendingResults.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Time.h"
#include "tests/game/leaderboard/LeaderboardFixture.h"

namespace leaderboard_test {
namespace {

using engine::Prefs;

// 20 s of game time at the headless 1/60 s step, with a little slack for float sums.
constexpr int kResendFrames = 1200;
constexpr int kBefore = kResendFrames - 10;
constexpr int kAfter = kResendFrames + 15;

struct Pending {
  std::string email;
  int score;
  std::string date;
  bool operator==(const Pending&) const = default;
};

std::optional<Pending> StoredPending() {
  if (!Prefs::HasKey("pending_email")) return std::nullopt;
  return Pending{Prefs::GetString("pending_email"), Prefs::GetInt("pending_score"),
                 Prefs::GetString("pending_date")};
}

class PendingResultsTest : public LeaderboardTest {
 protected:
  PendingResultsTest() { server.Script("user.create", {302, ""}); }

  // Runs frames until the game has sent its `count`th result, at most `frames` frames, then
  // waits for the server to see it: on a busy machine the exchange may outlast those frames.
  bool SentWithin(int count, int frames) {
    const auto seen = [&] { return server.Count("user.create") >= count; };
    return PumpUntil([&] { return seen() || engine::Http::InFlight() > 0; }, frames) &&
           PumpUntil(seen);
  }
  void FinishExchanges() {
    PumpUntil([] { return engine::Http::InFlight() == 0; });
  }
  std::filesystem::path RefusedFile() const { return _data.Path() / "refused-results.jsonl"; }
  std::vector<nlohmann::json> RefusedLines() const {
    std::vector<nlohmann::json> lines;
    std::ifstream in(RefusedFile());
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
  }
};

TEST_F(PendingResultsTest, AFailedResultIsStoredAndResentAfterTwentySeconds) {
  LeaderboardHost& host = CreateClient();
  engine::LogCapture log;
  host.client.SaveCurrentStateToSendLater("me@example.com", 500, "2026-12-23T09:00:00");
  EXPECT_EQ(StoredPending(), (Pending{"me@example.com", 500, "2026-12-23T09:00:00"}));
  EXPECT_TRUE(log.Contains("Saving state to save later me@example.com 500 2026-12-23T09:00:00"));

  RunFrames(kBefore);
  EXPECT_EQ(server.Count("user.create"), 0);
  ASSERT_TRUE(SentWithin(1, kAfter - kBefore));
  EXPECT_TRUE(log.Contains("Trying to resend pending data"));
  EXPECT_EQ(server.Requests()[0].body,
            R"({"Email":"me@example.com", "Score":500, "PostStamp":"2026-12-23T09:00:00"})");
  FinishExchanges();
  EXPECT_EQ(StoredPending(), std::nullopt);
  EXPECT_TRUE(log.Contains("Clear pending result"));
}

TEST_F(PendingResultsTest, TheStoredRecordKeepsTheHigherScore) {
  struct Case {
    int later;
    bool replaces;
  };
  for (const Case c : {Case{500, false}, Case{400, false}, Case{501, true}}) {
    Prefs::Reset();
    engine::LogCapture log;
    LeaderboardHost& host = CreateClient();
    host.client.SaveCurrentStateToSendLater("first@example.com", 500, "2026-12-23T09:00:00");
    host.client.SaveCurrentStateToSendLater("later@example.com", c.later, "2026-12-23T10:00:00");
    const Pending expected = c.replaces
                                 ? Pending{"later@example.com", c.later, "2026-12-23T10:00:00"}
                                 : Pending{"first@example.com", 500, "2026-12-23T09:00:00"};
    EXPECT_EQ(StoredPending(), expected) << c.later;
    EXPECT_EQ(log.Contains(fmt::format("Alredy have more score pending later@example.com {} "
                                       "2026-12-23T10:00:00",
                                       c.later)),
              !c.replaces);
    engine::Destroy(host.gameObject());
    RunFrames(1);
  }
}

// However many results fail while the server is away, one chain resends the stored record.
TEST_F(PendingResultsTest, OneResendChainRunsAtATime) {
  server.Script("user.create", {503, ""});
  LeaderboardHost& host = CreateClient();
  host.client.SaveCurrentStateToSendLater("me@example.com", 500, "2026-12-23T09:00:00");
  for (int score : {600, 700}) {
    host.client.SubmitResult("me@example.com", score, "2026-12-23T10:00:00", {}, {});
    FinishExchanges();
  }
  host.client.SaveCurrentStateToSendLater("me@example.com", 800, "2026-12-23T11:00:00");
  const int submitted = server.Count("user.create");
  ASSERT_EQ(submitted, 2);
  server.Script("user.create", {302, "", 200ms});
  ASSERT_TRUE(SentWithin(submitted + 1, kAfter));
  FinishExchanges();
  RunFrames(kAfter);
  EXPECT_EQ(server.Count("user.create"), submitted + 1) << "one chain, which ended";
  EXPECT_EQ(server.Requests().back().body,
            R"({"Email":"me@example.com", "Score":800, "PostStamp":"2026-12-23T11:00:00"})");
  EXPECT_EQ(StoredPending(), std::nullopt);
}

TEST_F(PendingResultsTest, AFailedResendTriesAgainTwentySecondsLater) {
  server.Script("user.create", {500, "{}"});
  LeaderboardHost& host = CreateClient();
  engine::LogCapture log;
  host.client.SaveCurrentStateToSendLater("me@example.com", 500, "2026-12-23T09:00:00");
  ASSERT_TRUE(SentWithin(1, kAfter));
  FinishExchanges();
  EXPECT_TRUE(log.Contains("Could not send data, retry in 20 sec."));
  EXPECT_TRUE(StoredPending());

  server.Script("user.create", {302, ""});
  RunFrames(kBefore - 20);
  EXPECT_EQ(server.Count("user.create"), 1);
  ASSERT_TRUE(SentWithin(2, kAfter));
  FinishExchanges();
  EXPECT_EQ(StoredPending(), std::nullopt);
}

TEST_F(PendingResultsTest, TheWaitStandsStillWhileTheGameIsPaused) {
  LeaderboardHost& host = CreateClient();
  host.client.SaveCurrentStateToSendLater("me@example.com", 500, "2026-12-23T09:00:00");
  RunFrames(600);
  engine::Time::SetTimeScale(0);
  RunFrames(3 * kResendFrames);
  EXPECT_EQ(server.Count("user.create"), 0);
  engine::Time::SetTimeScale(1);
  RunFrames(600 - 20);
  EXPECT_EQ(server.Count("user.create"), 0);
  EXPECT_TRUE(SentWithin(1, 40));
}

TEST_F(PendingResultsTest, ARecordLeftByAnEarlierRunIsResentAtStartUp) {
  Prefs::SetString("pending_email", "me@example.com");
  Prefs::SetInt("pending_score", 800);
  Prefs::SetString("pending_date", "2026-12-22T21:00:00");
  engine::LogCapture log;
  LeaderboardHost& host = CreateClient();
  EXPECT_TRUE(log.Contains("Have some pending data, trying to resend"));
  EXPECT_FALSE(host.client.savedData.isAuthorized);
  ASSERT_TRUE(SentWithin(1, kAfter));
  FinishExchanges();
  EXPECT_EQ(server.Requests()[0].body,
            R"({"Email":"me@example.com", "Score":800, "PostStamp":"2026-12-22T21:00:00"})");
  EXPECT_EQ(StoredPending(), std::nullopt);
}

// A player who never gave an address still owes his result; the server stores it unlisted.
TEST_F(PendingResultsTest, AResultWithoutAnAddressIsKeptAndResent) {
  LeaderboardHost& host = CreateClient();
  host.client.SaveCurrentStateToSendLater("", 500, "2026-12-23T09:00:00");
  EXPECT_EQ(StoredPending(), (Pending{"", 500, "2026-12-23T09:00:00"}));
  ASSERT_TRUE(SentWithin(1, kAfter));
  EXPECT_EQ(server.Requests()[0].body,
            R"({"Email":"", "Score":500, "PostStamp":"2026-12-23T09:00:00"})");
  FinishExchanges();
  EXPECT_EQ(StoredPending(), std::nullopt);
}

// Only an answer about the record itself (400, 413, 422) is final, and the record is then kept
// with the answer; every other answer says nothing about the record, which stays owed.
TEST_F(PendingResultsTest, OnlyARefusalOfTheRecordItselfIsFinalAndTheRecordIsKept) {
  struct Case {
    ScriptedServer::Answer answer;
    bool kept;
  };
  const Case cases[] = {
      {{400, R"({"error":"\"PostStamp\" is more than a day ahead of server time"})"}, false},
      {{413, "too large"}, false},
      {{422, "{}"}, false},
      {{401, "{}"}, true},
      {{403, ""}, true},
      {{404, ""}, true},
      {{405, ""}, true},
      {{408, ""}, true},
      {{429, ""}, true},
      {{500, ""}, true},
      {{503, ""}, true},
      {{302, "", std::chrono::milliseconds(0), "https://elsewhere.example/"}, true},
      {{301, "", std::chrono::milliseconds(0), "https://elsewhere.example/"}, true},
  };
  for (const Case& c : cases) {
    Prefs::Reset();
    std::filesystem::remove(RefusedFile());
    engine::LogCapture log;
    LeaderboardHost& host = CreateClient();
    host.client.SaveCurrentStateToSendLater("me@example.com", 500, "2026-12-23T09:00:00");
    server.Script("user.create", c.answer);
    const int before = server.Count("user.create");
    ASSERT_TRUE(SentWithin(before + 1, kAfter)) << c.answer.status;
    FinishExchanges();
    RunFrames(2);
    EXPECT_EQ(StoredPending().has_value(), c.kept) << c.answer.status;
    EXPECT_EQ(AnyLineHolds(log, "The server refused the result me@example.com 500 "
                                "2026-12-23T09:00:00 (status " +
                                    std::to_string(c.answer.status)),
              !c.kept)
        << c.answer.status;
    EXPECT_EQ(log.Contains("Could not send data, retry in 20 sec."), c.kept) << c.answer.status;
    const std::vector<nlohmann::json> refused = RefusedLines();
    if (c.kept) {
      EXPECT_TRUE(refused.empty()) << c.answer.status;
    } else {
      ASSERT_EQ(refused.size(), 1u) << c.answer.status;
      EXPECT_EQ(refused[0]["Email"], "me@example.com");
      EXPECT_EQ(refused[0]["Score"], 500);
      EXPECT_EQ(refused[0]["PostStamp"], "2026-12-23T09:00:00");
      EXPECT_EQ(refused[0]["status"], c.answer.status);
      EXPECT_FALSE(refused[0]["reason"].get<std::string>().empty()) << c.answer.status;
    }
    engine::Destroy(host.gameObject());
    RunFrames(1);
  }
  EXPECT_EQ(RefusedLines().size(), 0u);
}

// The server's own words are the reason kept with the record.
TEST_F(PendingResultsTest, TheRefusedRecordKeepsTheServersReason) {
  server.Script("user.create", {400, R"({"error":"\"Score\" must be between 0 and 2147483647"})"});
  LeaderboardHost& host = CreateClient();
  host.client.SubmitResult("me@example.com", 500, "2026-12-23T09:00:00", {}, {});
  FinishExchanges();
  const std::vector<nlohmann::json> refused = RefusedLines();
  ASSERT_EQ(refused.size(), 1u);
  EXPECT_EQ(refused[0]["reason"], "\"Score\" must be between 0 and 2147483647");
  EXPECT_EQ(refused[0]["refused"], "2026-12-23T09:00:00");
  EXPECT_EQ(StoredPending(), std::nullopt);
}

// When the refused results cannot be written the record is not lost: it stays owed and is tried
// again, and kept once the file can be written.
TEST_F(PendingResultsTest, ARefusedRecordStaysPendingWhileItCannotBeKept) {
  server.Script("user.create", {400, "{}"});
  std::filesystem::create_directories(RefusedFile() / "in-the-way");
  LeaderboardHost& host = CreateClient();
  engine::LogCapture log;
  host.client.SubmitResult("me@example.com", 500, "2026-12-23T09:00:00", {}, {});
  FinishExchanges();
  EXPECT_TRUE(AnyLineHolds(log, "cannot be kept in"));
  EXPECT_EQ(StoredPending(), (Pending{"me@example.com", 500, "2026-12-23T09:00:00"}));

  std::filesystem::remove_all(RefusedFile());
  ASSERT_TRUE(SentWithin(2, kAfter));
  FinishExchanges();
  RunFrames(2);
  EXPECT_EQ(StoredPending(), std::nullopt);
  EXPECT_EQ(RefusedLines().size(), 1u);
}

// A stored record that can never be sent (a key missing, a value of the wrong kind) is kept among
// the refused results with its reason, never sent as it is and never silently dropped.
TEST_F(PendingResultsTest, ABrokenStoredRecordIsKeptAsideWithItsReason) {
  struct Case {
    nlohmann::json email, score, date;
    std::string reason;
  };
  const Case cases[] = {
      {"me@example.com", nullptr, "2026-12-23T09:00:00", "it has no score"},
      {"me@example.com", 800, nullptr, "it has no time stamp"},
      {"me@example.com", 800, "yesterday", "its time stamp"},
      {"me@example.com", "800", "2026-12-23T09:00:00", "its score is not a whole number"},
      {42, 800, "2026-12-23T09:00:00", "its e-mail address is not text"},
  };
  for (const Case& c : cases) {
    Prefs::Reset();
    std::filesystem::remove(RefusedFile());
    const std::pair<const char*, const nlohmann::json*> keys[] = {
        {"pending_email", &c.email}, {"pending_score", &c.score}, {"pending_date", &c.date}};
    for (const auto& [key, value] : keys) {
      if (value->is_string()) Prefs::SetString(key, value->get<std::string>());
      if (value->is_number()) Prefs::SetInt(key, value->get<int>());
    }
    engine::LogCapture log;
    LeaderboardHost& host = CreateClient();
    RunFrames(kAfter);
    EXPECT_EQ(server.Count("user.create"), 0) << c.reason;
    EXPECT_TRUE(AnyLineHolds(log, c.reason)) << c.reason;
    for (const char* key : {"pending_email", "pending_score", "pending_date"})
      EXPECT_FALSE(Prefs::HasKey(key)) << key;
    const std::vector<nlohmann::json> refused = RefusedLines();
    ASSERT_EQ(refused.size(), 1u) << c.reason;
    EXPECT_EQ(refused[0]["Email"], c.email);
    EXPECT_EQ(refused[0]["Score"], c.score);
    EXPECT_EQ(refused[0]["PostStamp"], c.date);
    EXPECT_TRUE(refused[0]["status"].is_null());
    EXPECT_NE(refused[0]["reason"].get<std::string>().find(c.reason), std::string::npos);
    engine::Destroy(host.gameObject());
    RunFrames(1);
  }
}

// A new result takes the keys of a broken record only once that one is kept aside.
TEST_F(PendingResultsTest, ANewResultReplacesABrokenRecordThatIsKeptAside) {
  Prefs::SetInt("pending_score", 800);
  LeaderboardHost& host = CreateClient();
  host.client.SaveCurrentStateToSendLater("me@example.com", 300, "2026-12-23T09:00:00");
  EXPECT_EQ(StoredPending(), (Pending{"me@example.com", 300, "2026-12-23T09:00:00"}));
  ASSERT_EQ(RefusedLines().size(), 1u);
  EXPECT_EQ(RefusedLines()[0]["Score"], 800);
}

// While the refused results cannot be written a broken record stays where it is, never sent; a
// new result that can be stored still takes its place, and the log says what was lost.
TEST_F(PendingResultsTest, ABrokenRecordThatCannotBeKeptAsideStaysUntilANewResultComes) {
  Prefs::SetInt("pending_score", 800);
  std::filesystem::create_directories(RefusedFile() / "in-the-way");
  engine::LogCapture log;
  LeaderboardHost& host = CreateClient();
  RunFrames(kAfter);
  EXPECT_EQ(server.Count("user.create"), 0);
  EXPECT_TRUE(AnyLineHolds(log, "it has no e-mail address) nor kept in"));
  EXPECT_TRUE(AnyLineHolds(log, "it stays pending"));
  EXPECT_EQ(Prefs::GetInt("pending_score"), 800);

  host.client.SaveCurrentStateToSendLater("me@example.com", 300, "2026-12-23T09:00:00");
  EXPECT_EQ(StoredPending(), (Pending{"me@example.com", 300, "2026-12-23T09:00:00"}));
  EXPECT_TRUE(AnyLineHolds(log, "The pending result null 800 null cannot be sent"));
  EXPECT_TRUE(AnyLineHolds(log, "the new result takes its place"));
}

TEST_F(PendingResultsTest, NothingStoredMeansNoResendAtStartUp) {
  engine::LogCapture log;
  CreateClient();
  RunFrames(kAfter);
  EXPECT_FALSE(log.Contains("Have some pending data, trying to resend"));
  EXPECT_EQ(server.Count("user.create"), 0);
}

// The older record's late success must not delete the higher result stored meanwhile.
TEST_F(PendingResultsTest, ALateSuccessKeepsARecordThatReplacedTheOneSent) {
  LeaderboardHost& host = CreateClient();
  host.client.SaveCurrentStateToSendLater("me@example.com", 500, "2026-12-23T09:00:00");
  server.Script("user.create", {302, "", 300ms});
  ASSERT_TRUE(SentWithin(1, kAfter));
  host.client.SaveCurrentStateToSendLater("me@example.com", 900, "2026-12-23T11:00:00");
  FinishExchanges();
  const Pending newer{"me@example.com", 900, "2026-12-23T11:00:00"};
  EXPECT_EQ(StoredPending(), newer);

  server.Script("user.create", {302, ""});
  ASSERT_TRUE(SentWithin(2, kAfter));
  FinishExchanges();
  EXPECT_EQ(server.Requests()[1].body,
            R"({"Email":"me@example.com", "Score":900, "PostStamp":"2026-12-23T11:00:00"})");
  EXPECT_EQ(StoredPending(), std::nullopt);
}

TEST_F(PendingResultsTest, ClearingRemovesTheThreeKeysTogether) {
  LeaderboardHost& host = CreateClient();
  host.client.SaveCurrentStateToSendLater("me@example.com", 500, "2026-12-23T09:00:00");
  host.client.ClearePendingResults();
  for (const char* key : {"pending_email", "pending_score", "pending_date"}) {
    EXPECT_FALSE(Prefs::HasKey(key)) << key;
  }
  RunFrames(kAfter);
  EXPECT_EQ(server.Count("user.create"), 0) << "the chain found nothing to send";
}

// Stored before it is sent and kept until the server has that very record: a result on its way
// when the game quits waits for the next start instead of being lost.
TEST_F(PendingResultsTest, ASubmittedResultIsOwedUntilTheServerHasIt) {
  LeaderboardHost& host = CreateClient();
  server.Script("user.create", {302, "", 300ms});
  int sent = 0;
  host.client.SubmitResult("me@example.com", 500, "2026-12-23T09:00:00", [&] { ++sent; }, {});
  EXPECT_EQ(StoredPending(), (Pending{"me@example.com", 500, "2026-12-23T09:00:00"}));
  ASSERT_TRUE(SentWithin(1, kAfter));
  EXPECT_EQ(StoredPending(), (Pending{"me@example.com", 500, "2026-12-23T09:00:00"}))
      << "still owed while the answer is on its way";
  FinishExchanges();
  EXPECT_EQ(sent, 1);
  EXPECT_EQ(StoredPending(), std::nullopt);
  RunFrames(kAfter);
  EXPECT_EQ(server.Count("user.create"), 1) << "no resend after the success";
}

// A record owed to the server is on disk when the call returns, also in a run whose other
// preference writes wait for the next second: a kill right after it loses nothing.
TEST_F(PendingResultsTest, AStoredRecordSurvivesAKillRightAfterItInARun) {
  // The run that is killed is a fresh process of this test, not a fork of this one: a fork
  // inherits whatever lock the scripted server's threads held at that moment (under the address
  // sanitizer, one of its allocator's, and the child hung). The fresh process has a data folder
  // of its own, so it is told the parent's file.
  constexpr const char* kParentsFile = "VORN_TEST_KILLED_RUN_PREFS";
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const char* parents = std::getenv(kParentsFile);
  const std::filesystem::path file = parents ? parents : _data / "prefs.json";
  if (!parents) setenv(kParentsFile, file.c_str(), 1);
  EXPECT_EXIT(
      {
        Prefs::Install(std::make_unique<engine::PreferenceStore>(file));
        LeaderboardHost& host = CreateClient();
        engine::Prefs::Store().SetCoalescing(true);  // as a run starts
        host.client.SaveCurrentStateToSendLater("me@example.com", 500, "2026-12-23T09:00:00");
        std::raise(SIGKILL);
      },
      testing::KilledBySignal(SIGKILL), "");
  unsetenv(kParentsFile);
  Prefs::Install(std::make_unique<engine::PreferenceStore>(file));
  EXPECT_EQ(StoredPending(), (Pending{"me@example.com", 500, "2026-12-23T09:00:00"}));
}

}  // namespace
}  // namespace leaderboard_test
