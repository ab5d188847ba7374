/*
 * These tests drive how GlobalGameManager keeps a result that could not be sent and sends it again
 * later. Game time advances by running frames, a scripted server answers "user.create", and the
 * outcome is read from the stored preferences, the log and the recorded requests. A reply has to
 * be scripted before the frame that sends the request. The record is cleared by the reply and not
 * by the sending, so tests let open exchanges finish before they look at the store again.
 */
#include "leaderboard/PendingResults.h"

#include <gtest/gtest.h>

#include <csignal>

#include "engine/core/Time.h"
#include "tests/leaderboard/LeaderboardFixture.h"

namespace leaderboard_test {
namespace {

using engine::Prefs;

// 20 s of game time at the headless 1/60 s step, with a little slack for float sums.
constexpr int kResendFrames = 1200;
// At 1/60 s a frame, 1190 frames are about 19.8 s and 1215 are 20.25 s: no request may be seen by
// the first bound, and one must be seen by the second.
constexpr int kBefore = kResendFrames - 10;
constexpr int kAfter = kResendFrames + 15;

// The defaulted comparison lets one assertion check address, score and date together, so a record
// mixed from two results fails.
struct Pending {
  std::string email;
  int score;
  std::string date;
  bool operator==(const Pending&) const = default;
};

// Presence is judged by the address key alone; a leftover score or date without it reads as no
// record.
std::optional<Pending> StoredPending() {
  if (!Prefs::HasKey("pending_email")) return std::nullopt;
  return Pending{Prefs::GetString("pending_email"), Prefs::GetInt("pending_score"),
                 Prefs::GetString("pending_date")};
}

class PendingResultsTest : public LeaderboardTest {
 protected:
  // A 302 counts as success here: the record is cleared after it. A test that needs a failure or a
  // delay scripts another reply over this one.
  PendingResultsTest() { server.Script("user.create", {302, ""}); }

  // Runs frames until the server has seen `count` results, at most `frames` frames.
  bool SentWithin(int count, int frames) {
    // The count is a total since the test began, so waiting for a second request means passing 2,
    // not 1.
    return PumpUntil([&] { return server.Count("user.create") >= count; }, frames);
  }
  // Lets replies that are still under way arrive, since only then is the record cleared or the
  // next wait started.
  void FinishExchanges() {
    PumpUntil([] { return engine::Http::InFlight() == 0; });
  }
};

TEST_F(PendingResultsTest, AFailedResultIsStoredAndResentAfterTwentySeconds) {
  GlobalGameManager& manager = CreateManager();
  engine::LogCapture log;
  manager.SaveCurrentStateToSendLater("me@example.com", 500, "2026-12-23T09:00:00");
  EXPECT_EQ(StoredPending(), (Pending{"me@example.com", 500, "2026-12-23T09:00:00"}));
  EXPECT_TRUE(log.Contains("Saving state to save later me@example.com 500 2026-12-23T09:00:00"));

  RunFrames(kBefore);
  EXPECT_EQ(server.Count("user.create"), 0);
  // The 25 frames left take the total from 1190 to 1215, across the 1200 at which the wait ends.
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
  // A tie keeps the first record: 500 against 500 changes nothing, and 501 is the lowest score
  // that replaces it.
  for (const Case c : {Case{500, false}, Case{400, false}, Case{501, true}}) {
    // The store is emptied before the manager is created, because a manager picks up a record it
    // finds at start-up, and the previous case's 500 or 501 would also distort the comparison.
    Prefs::Reset();
    engine::LogCapture log;
    GlobalGameManager& manager = CreateManager();
    manager.SaveCurrentStateToSendLater("first@example.com", 500, "2026-12-23T09:00:00");
    manager.SaveCurrentStateToSendLater("later@example.com", c.later, "2026-12-23T10:00:00");
    const Pending expected = c.replaces
                                 ? Pending{"later@example.com", c.later, "2026-12-23T10:00:00"}
                                 : Pending{"first@example.com", 500, "2026-12-23T09:00:00"};
    EXPECT_EQ(StoredPending(), expected) << c.later;
    EXPECT_EQ(log.Contains(fmt::format("Alredy have more score pending later@example.com {} "
                                       "2026-12-23T10:00:00",
                                       c.later)),
              !c.replaces);
    // The old manager goes before the next case creates its own, so two of them never work on the
    // same store.
    engine::Destroy(manager.gameObject());
    RunFrames(1);
  }
}

TEST_F(PendingResultsTest, EachStoredRecordStartsItsOwnResendChain) {
  GlobalGameManager& manager = CreateManager();
  manager.SaveCurrentStateToSendLater("me@example.com", 500, "2026-12-23T09:00:00");
  manager.SaveCurrentStateToSendLater("me@example.com", 400, "2026-12-23T09:30:00");
  manager.SaveCurrentStateToSendLater("me@example.com", 600, "2026-12-23T10:00:00");
  // The 200 ms delay keeps the first exchange open while the second chain comes due. With an
  // immediate reply the record could be gone before the second chain looked for it, and only one
  // request would be seen.
  server.Script("user.create", {302, "", 200ms});
  ASSERT_TRUE(SentWithin(2, kAfter));
  FinishExchanges();
  EXPECT_EQ(server.Count("user.create"), 2) << "the kept-back 400 started no chain";
  // Both bodies carry 600, although one chain was started by the 500: a chain sends what is stored
  // when it wakes, not what was stored when it began.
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
  manager.SaveCurrentStateToSendLater("me@example.com", 500, "2026-12-23T09:00:00");
  ASSERT_TRUE(SentWithin(1, kAfter));
  FinishExchanges();
  EXPECT_TRUE(log.Contains("Could not send data, retry in 20 sec."));
  EXPECT_TRUE(StoredPending());

  server.Script("user.create", {302, ""});
  // 1170 frames instead of 1190, because frames that ran while the exchange finished may already
  // count towards the new wait.
  RunFrames(kBefore - 20);
  EXPECT_EQ(server.Count("user.create"), 1);
  ASSERT_TRUE(SentWithin(2, kAfter));
  FinishExchanges();
  EXPECT_EQ(StoredPending(), std::nullopt);
}

TEST_F(PendingResultsTest, TheWaitStandsStillWhileTheGameIsPaused) {
  GlobalGameManager& manager = CreateManager();
  manager.SaveCurrentStateToSendLater("me@example.com", 500, "2026-12-23T09:00:00");
  // 600 frames use up half of the wait. The 3600 paused frames must add nothing, 580 more reach
  // 1180 with no request yet, and the last 40 pass 1200.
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
  // The keys are written before the manager exists, since it looks for a leftover record when it
  // is created; the log capture must be in place by then too.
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

// The server refuses an empty address, so such a record would be retried for ever.
TEST_F(PendingResultsTest, AResultWithoutAnAddressIsNotKept) {
  GlobalGameManager& manager = CreateManager();
  engine::LogCapture log;
  manager.SaveCurrentStateToSendLater("", 500, "2026-12-23T09:00:00");
  EXPECT_EQ(StoredPending(), std::nullopt);
  EXPECT_TRUE(log.Contains("A result without an e-mail address is not kept for resending"));
  // Running past the full wait shows that the refused result started no chain either.
  RunFrames(kAfter);
  EXPECT_EQ(server.Count("user.create"), 0);
}

TEST_F(PendingResultsTest, ARecordWithoutAnAddressLeftByAnEarlierVersionIsDropped) {
  Prefs::SetString("pending_email", "");
  Prefs::SetInt("pending_score", 800);
  Prefs::SetString("pending_date", "2026-12-22T21:00:00");
  engine::LogCapture log;
  CreateManager();
  RunFrames(kAfter);
  EXPECT_EQ(server.Count("user.create"), 0);
  EXPECT_TRUE(log.Contains("The pending result has no e-mail address and cannot be sent"));
  EXPECT_EQ(StoredPending(), std::nullopt);
  // The first wait ended in one logged attempt, which dropped the record. Another 1200 frames
  // would reach a second attempt if the chain had gone on.
  RunFrames(kResendFrames);
  EXPECT_EQ(log.Count("Trying to resend pending data"), 1) << "no further attempts";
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
  manager.SaveCurrentStateToSendLater("me@example.com", 500, "2026-12-23T09:00:00");
  // The 300 ms delay opens a gap between request and reply in which the 900 is stored while the
  // 500 is still on its way.
  server.Script("user.create", {302, "", 300ms});
  ASSERT_TRUE(SentWithin(1, kAfter));
  manager.SaveCurrentStateToSendLater("me@example.com", 900, "2026-12-23T11:00:00");
  FinishExchanges();
  const Pending newer{"me@example.com", 900, "2026-12-23T11:00:00"};
  EXPECT_EQ(StoredPending(), newer);

  server.Script("user.create", {302, ""});
  // Storing the 900 began a chain of its own, so it goes out within one more wait as the second
  // request.
  ASSERT_TRUE(SentWithin(2, kAfter));
  FinishExchanges();
  EXPECT_EQ(server.Requests()[1].body,
            R"({"Email":"me@example.com", "Score":900, "PostStamp":"2026-12-23T11:00:00"})");
  EXPECT_EQ(StoredPending(), std::nullopt);
}

TEST_F(PendingResultsTest, ClearingRemovesTheThreeKeysTogether) {
  GlobalGameManager& manager = CreateManager();
  manager.SaveCurrentStateToSendLater("me@example.com", 500, "2026-12-23T09:00:00");
  manager.ClearePendingResults();
  // Each key is checked by itself because StoredPending would not notice a score or date left
  // behind.
  for (const char* key : {"pending_email", "pending_score", "pending_date"}) {
    EXPECT_FALSE(Prefs::HasKey(key)) << key;
  }
  // Clearing does not have to stop the chain that the save began; it may wake, but must send
  // nothing.
  RunFrames(kAfter);
  EXPECT_EQ(server.Count("user.create"), 0) << "the chain found nothing to send";
}

// A record owed to the server is on disk when the call returns, also in a run whose other
// preference writes wait for the next second: a kill right after it loses nothing.
TEST_F(PendingResultsTest, AStoredRecordSurvivesAKillRightAfterItInARun) {
  const std::filesystem::path file = _data / "prefs.json";
  // The body runs in a child process, and SIGKILL cannot be caught, so no destructor or exit
  // handler gets a chance to write the preferences late.
  EXPECT_EXIT(
      {
        Prefs::Install(std::make_unique<engine::PreferenceStore>(file));
        GlobalGameManager& manager = CreateManager();
        manager.StartRun();
        manager.SaveCurrentStateToSendLater("me@example.com", 500, "2026-12-23T09:00:00");
        std::raise(SIGKILL);
      },
      testing::KilledBySignal(SIGKILL), "");
  // The child's memory is gone, so a new store opened on the same file shows only what reached the
  // disk.
  Prefs::Install(std::make_unique<engine::PreferenceStore>(file));
  EXPECT_EQ(StoredPending(), (Pending{"me@example.com", 500, "2026-12-23T09:00:00"}));
}

}  // namespace
}  // namespace leaderboard_test
