#include "game/leaderboard/PendingResults.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>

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
};

TEST_F(PendingResultsTest, AFailedResultIsStoredAndResentAfterTwentySeconds) {
  GlobalGameManager& manager = CreateManager();
  engine::LogCapture log;
  manager.leaderboard.SaveCurrentStateToSendLater("me@example.com", 500, "2026-12-23T09:00:00");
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
    GlobalGameManager& manager = CreateManager();
    manager.leaderboard.SaveCurrentStateToSendLater("first@example.com", 500, "2026-12-23T09:00:00");
    manager.leaderboard.SaveCurrentStateToSendLater("later@example.com", c.later, "2026-12-23T10:00:00");
    const Pending expected = c.replaces
                                 ? Pending{"later@example.com", c.later, "2026-12-23T10:00:00"}
                                 : Pending{"first@example.com", 500, "2026-12-23T09:00:00"};
    EXPECT_EQ(StoredPending(), expected) << c.later;
    EXPECT_EQ(log.Contains(fmt::format("Alredy have more score pending later@example.com {} "
                                       "2026-12-23T10:00:00",
                                       c.later)),
              !c.replaces);
    engine::Destroy(manager.gameObject());
    RunFrames(1);
  }
}

TEST_F(PendingResultsTest, EachStoredRecordStartsItsOwnResendChain) {
  GlobalGameManager& manager = CreateManager();
  manager.leaderboard.SaveCurrentStateToSendLater("me@example.com", 500, "2026-12-23T09:00:00");
  manager.leaderboard.SaveCurrentStateToSendLater("me@example.com", 400, "2026-12-23T09:30:00");
  manager.leaderboard.SaveCurrentStateToSendLater("me@example.com", 600, "2026-12-23T10:00:00");
  server.Script("user.create", {302, "", 200ms});
  ASSERT_TRUE(SentWithin(2, kAfter));
  FinishExchanges();
  EXPECT_EQ(server.Count("user.create"), 2) << "the kept-back 400 started no chain";
  for (const auto& request : server.Requests()) {
    EXPECT_EQ(request.body,
              R"({"Email":"me@example.com", "Score":600, "PostStamp":"2026-12-23T10:00:00"})");
  }
  EXPECT_EQ(StoredPending(), std::nullopt);
  RunFrames(kAfter);
  EXPECT_EQ(server.Count("user.create"), 2) << "both chains ended";
}

TEST_F(PendingResultsTest, AFailedResendTriesAgainTwentySecondsLater) {
  server.Script("user.create", {500, "{}"});
  GlobalGameManager& manager = CreateManager();
  engine::LogCapture log;
  manager.leaderboard.SaveCurrentStateToSendLater("me@example.com", 500, "2026-12-23T09:00:00");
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
  GlobalGameManager& manager = CreateManager();
  manager.leaderboard.SaveCurrentStateToSendLater("me@example.com", 500, "2026-12-23T09:00:00");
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
  GlobalGameManager& manager = CreateManager();
  EXPECT_TRUE(log.Contains("Have some pending data, trying to resend"));
  EXPECT_FALSE(manager.leaderboardSavedData.isAuthorized);
  ASSERT_TRUE(SentWithin(1, kAfter));
  FinishExchanges();
  EXPECT_EQ(server.Requests()[0].body,
            R"({"Email":"me@example.com", "Score":800, "PostStamp":"2026-12-22T21:00:00"})");
  EXPECT_EQ(StoredPending(), std::nullopt);
}

// A player who never gave an address still owes his result; the server stores it unlisted.
TEST_F(PendingResultsTest, AResultWithoutAnAddressIsKeptAndResent) {
  GlobalGameManager& manager = CreateManager();
  manager.leaderboard.SaveCurrentStateToSendLater("", 500, "2026-12-23T09:00:00");
  EXPECT_EQ(StoredPending(), (Pending{"", 500, "2026-12-23T09:00:00"}));
  ASSERT_TRUE(SentWithin(1, kAfter));
  EXPECT_EQ(server.Requests()[0].body,
            R"({"Email":"", "Score":500, "PostStamp":"2026-12-23T09:00:00"})");
  FinishExchanges();
  EXPECT_EQ(StoredPending(), std::nullopt);
}

// What the server refuses it would refuse again; only "too many requests" and failures that are
// not the record's own (no answer, a server error, a redirect elsewhere) are tried again.
TEST_F(PendingResultsTest, AnyRefusalButTooManyRequestsIsFinal) {
  struct Case {
    ScriptedServer::Answer answer;
    bool kept;
  };
  const Case cases[] = {
      {{400, "{}"}, false}, {{401, "{}"}, false}, {{404, ""}, false},
      {{429, ""}, true},    {{500, ""}, true},    {{503, ""}, true},
      {{302, "", std::chrono::milliseconds(0), "https://elsewhere.example/"}, true},
  };
  for (const Case& c : cases) {
    Prefs::Reset();
    engine::LogCapture log;
    GlobalGameManager& manager = CreateManager();
    manager.leaderboard.SaveCurrentStateToSendLater("me@example.com", 500, "2026-12-23T09:00:00");
    server.Script("user.create", c.answer);
    const int before = server.Count("user.create");
    ASSERT_TRUE(SentWithin(before + 1, kAfter)) << c.answer.status;
    FinishExchanges();
    EXPECT_EQ(StoredPending().has_value(), c.kept) << c.answer.status;
    EXPECT_EQ(log.Contains("The server refused the result me@example.com 500 2026-12-23T09:00:00 "
                           "(status " + std::to_string(c.answer.status) +
                           "): it is not sent again"),
              !c.kept)
        << c.answer.status;
    EXPECT_EQ(log.Contains("Could not send data, retry in 20 sec."), c.kept) << c.answer.status;
  }
}

// Older versions wrote the three keys one at a time; a kill between them left part of a record,
// which can never be sent and must neither be resent for ever nor block a later result.
TEST_F(PendingResultsTest, APartOfARecordLeftByAnEarlierVersionIsDroppedOrReplaced) {
  Prefs::SetString("pending_email", "me@example.com");
  Prefs::SetInt("pending_score", 800);
  {
    engine::LogCapture log;
    CreateManager();
    RunFrames(kAfter);
    EXPECT_EQ(server.Count("user.create"), 0);
    EXPECT_TRUE(log.Contains("The pending result is incomplete and cannot be sent: it is dropped"));
    for (const char* key : {"pending_email", "pending_score", "pending_date"})
      EXPECT_FALSE(Prefs::HasKey(key)) << key;
  }
  Prefs::Reset();
  Prefs::SetInt("pending_score", 800);
  GlobalGameManager& manager = CreateManager();
  manager.leaderboard.SaveCurrentStateToSendLater("me@example.com", 300, "2026-12-23T09:00:00");
  EXPECT_EQ(StoredPending(), (Pending{"me@example.com", 300, "2026-12-23T09:00:00"}));
}

TEST_F(PendingResultsTest, NothingStoredMeansNoResendAtStartUp) {
  engine::LogCapture log;
  CreateManager();
  RunFrames(kAfter);
  EXPECT_FALSE(log.Contains("Have some pending data, trying to resend"));
  EXPECT_EQ(server.Count("user.create"), 0);
}

// The older record's late success must not delete the higher result stored meanwhile.
TEST_F(PendingResultsTest, ALateSuccessKeepsARecordThatReplacedTheOneSent) {
  GlobalGameManager& manager = CreateManager();
  manager.leaderboard.SaveCurrentStateToSendLater("me@example.com", 500, "2026-12-23T09:00:00");
  server.Script("user.create", {302, "", 300ms});
  ASSERT_TRUE(SentWithin(1, kAfter));
  manager.leaderboard.SaveCurrentStateToSendLater("me@example.com", 900, "2026-12-23T11:00:00");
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
  GlobalGameManager& manager = CreateManager();
  manager.leaderboard.SaveCurrentStateToSendLater("me@example.com", 500, "2026-12-23T09:00:00");
  manager.leaderboard.ClearePendingResults();
  for (const char* key : {"pending_email", "pending_score", "pending_date"}) {
    EXPECT_FALSE(Prefs::HasKey(key)) << key;
  }
  RunFrames(kAfter);
  EXPECT_EQ(server.Count("user.create"), 0) << "the chain found nothing to send";
}

// Stored before it is sent and kept until the server has that very record: a result on its way
// when the game quits waits for the next start instead of being lost.
TEST_F(PendingResultsTest, ASubmittedResultIsOwedUntilTheServerHasIt) {
  GlobalGameManager& manager = CreateManager();
  server.Script("user.create", {302, "", 300ms});
  int sent = 0;
  manager.leaderboard.SubmitResult("me@example.com", 500, "2026-12-23T09:00:00", [&] { ++sent; }, {});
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
        GlobalGameManager& manager = CreateManager();
        manager.StartRun();
        manager.leaderboard.SaveCurrentStateToSendLater("me@example.com", 500, "2026-12-23T09:00:00");
        std::raise(SIGKILL);
      },
      testing::KilledBySignal(SIGKILL), "");
  unsetenv(kParentsFile);
  Prefs::Install(std::make_unique<engine::PreferenceStore>(file));
  EXPECT_EQ(StoredPending(), (Pending{"me@example.com", 500, "2026-12-23T09:00:00"}));
}

}  // namespace
}  // namespace leaderboard_test
