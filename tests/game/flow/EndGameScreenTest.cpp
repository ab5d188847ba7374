/*
 * Checks what happens when a run ends: the result screen appears, the score is booked and saved, a
 * better result is sent to the leaderboard, and events are reported. The fixture puts the game
 * into a run first, then each test sets a score and ends the run directly, through a fight's
 * outcome, or by leaving. Sending takes several frames, so tests about its failure run frames
 * before reading the log and the preferences. The booking test builds its own fixture for each
 * case, because some cases shut the application down.
 */
#include "game/base/RunState.h"
#include "game/flow/EndGameScreen.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Prefs.h"
#include "game/leaderboard/LeaderboardApi.h"
#include "game/progression/PlayerStatsSave.h"
#include "tests/support/ScreensFixture.h"
#include "game/flow/IntroScreen.h"

namespace {

struct EndGameScreenTest : testing::Test {
  testing_support::ScreensFixture screens;
  EndGameScreen& endGame = screens.endGame();
  int gameOvers = 0;
  // Counts how often the end of a run is announced, which lets the tests tell one ending from two.
  engine::DelegateToken gameOverToken = RunState::Ended().Add([this] { ++gameOvers; });

  // The event is reached without an instance and outlives the fixture. The handler captures this,
  // so leaving it registered would call into a destroyed object.
  ~EndGameScreenTest() override { RunState::Ended().Remove(gameOverToken); }
  void SetUp() override {
    screens.switcher().ShowGameplay();
    screens.app().RunFrame();
  }
  // Each comparison adds 0 or 1, so the sum is the number of recorded events with that id.
  int eventsNamed(const std::string& id) {
    int n = 0;
    for (const auto& e : screens.analytics().Events()) n += e.id == id;
    return n;
  }
};

TEST_F(EndGameScreenTest, GameOverStopsTheGameAndShowsTheResultScreen) {
  screens.stats().SetCurrentScore(500);
  screens.audio().Play("MainTheme");
  endGame.GameOver(false);
  EXPECT_TRUE(endGame.hasGameFinished());
  EXPECT_EQ(screens.shownGroups(), "Result");
  EXPECT_EQ(engine::Time::timeScale(), 0);
  // The menu flag is set although the visible group is the result screen.
  EXPECT_TRUE(IntroScreen::IsMenu);
  EXPECT_TRUE(screens.sound("MenuTheme").isPlaying());
  EXPECT_FALSE(screens.sound("MainTheme").isPlaying()) << "one theme at a time";
  EXPECT_EQ(gameOvers, 1);
}

// However the player leaves after the run, and whether or not the run had ended first, its score
// is in the record once, and written.
TEST(EndGameScreenBooking, ARunIsBookedOnceWhicheverWayThePlayerLeaves) {
  struct Case {
    const char* what;
    bool ended;
    std::function<void(testing_support::ScreensFixture&)> leave;
  };
  const Case cases[] = {
      {"home after the end", true, [](auto& s) { s.pause().Home(); }},
      {"replay after the end", true, [](auto& s) { s.pause().Replay(); }},
      {"window closed on the result screen", true, [](auto& s) { s.app().Shutdown(); }},
      {"home from the pause", false, [](auto& s) { s.pause().Home(); }},
      {"window closed during the run", false, [](auto& s) { s.app().Shutdown(); }},
  };
  for (const Case& c : cases) {
    testing_support::ScreensFixture fresh;
    fresh.switcher().ShowGameplay();
    fresh.app().RunFrame();
    fresh.stats().SetCurrentScore(700);
    if (c.ended) {
      fresh.endGame().GameOver(false);
      // Booking happens inside GameOver, before the player picks a way out. Leaving must then add
      // nothing: a second booking would raise the overall result from 700 to 1400, while the best
      // result would stay at 700 and hide it.
      EXPECT_EQ(fresh.stats().OverallResult(), 700) << c.what << ": booked as the run ends";
      EXPECT_EQ(fresh.stats().BestResult(), 700) << c.what;
    }
    // Read from the file: a closed window leaves no record in memory.
    const auto savePath = fresh.manager().savePathForTests();
    c.leave(fresh);
    const auto saved = engine::AtomicFile::Read(savePath);
    // Stops here when no file was written, because the lines below dereference the content.
    ASSERT_TRUE(saved) << c.what;
    EXPECT_EQ(PlayerStatsSave::Decode(*saved).overallResult, 700) << c.what;
    EXPECT_EQ(PlayerStatsSave::Decode(*saved).bestResult, 700) << c.what;
  }
}

TEST_F(EndGameScreenTest, ARunEndsOnceWhateverEndsItAgain) {
  screens.manager().leaderboardSavedData.savedEmail = "runner@example.org";
  screens.stats().SetCurrentScore(500);
  engine::LogCapture log;
  endGame.GameOver(false);
  endGame.GameOver(false);
  EXPECT_EQ(gameOvers, 1);
  // The second GameOver neither announces the end again nor starts another send.
  EXPECT_EQ(log.Count("Trying to send data after game end"), 1);
}

TEST_F(EndGameScreenTest, ABetterScoreBecomesTodaysBestAtOnceAndAFailedSendIsKept) {
  screens.manager().leaderboardSavedData.savedEmail = "runner@example.org";
  screens.stats().SetCurrentScore(500);
  engine::LogCapture log;
  endGame.GameOver(false);
  EXPECT_TRUE(log.Contains("Trying to send data after game end"));
  // Today's best is raised before any answer arrives, so it does not depend on the send
  // succeeding.
  EXPECT_EQ(screens.manager().leaderboardSavedData.GetTodayBestScore(), 500);
  for (int i = 0; i < 3; ++i) screens.app().RunFrame();  // the headless server never answers
  EXPECT_TRUE(log.Contains("Could not send results"));
  // The score and the address stay in the preferences after the failure, so the result is still
  // owed.
  EXPECT_EQ(engine::Prefs::GetInt(LeaderboardApi::pendingScoreKey), 500);
  EXPECT_EQ(engine::Prefs::GetString(LeaderboardApi::pendingEmailKey), "runner@example.org");
}

// A player who has not given an address yet sends his better result with an empty one, owed
// like any other until the server has it.
TEST_F(EndGameScreenTest, WithoutAnAddressABetterScoreIsSentWithAnEmptyOne) {
  screens.stats().SetCurrentScore(500);
  engine::LogCapture log;
  endGame.GameOver(false);
  // No frame has run since the run ended, so the pending entry must have been stored by GameOver
  // itself.
  EXPECT_TRUE(engine::Prefs::HasKey(LeaderboardApi::pendingEmailKey)) << "owed before the answer";
  for (int i = 0; i < 3; ++i) screens.app().RunFrame();
  // The gap before the first comma is the empty address, followed by the score and the stored
  // date.
  EXPECT_TRUE(log.Contains("Sending results: , 500, " +
                           engine::Prefs::GetString(LeaderboardApi::pendingDateKey)));
  // The fallback "absent" tells a stored empty address from a missing key, which an empty fallback
  // could not.
  EXPECT_EQ(engine::Prefs::GetString(LeaderboardApi::pendingEmailKey, "absent"), "");
  EXPECT_EQ(engine::Prefs::GetInt(LeaderboardApi::pendingScoreKey), 500);
  EXPECT_EQ(screens.manager().leaderboardSavedData.GetTodayBestScore(), 500);
}

TEST_F(EndGameScreenTest, AScoreNoBetterThanTodaysBestSendsNothing) {
  // Today's best is set equal to the coming score, dated with the leaderboard's own format. A tie
  // counts as no better: 500 >= 500 means nothing is sent.
  screens.manager().leaderboardSavedData.UpdateData(
      500, LeaderboardApi::FormatDate(LeaderboardApi::GetDate()));
  screens.stats().SetCurrentScore(500);
  engine::LogCapture log;
  endGame.GameOver(false);
  EXPECT_TRUE(log.Contains("Todays best result is better then new result - 500 >= 500"));
  screens.app().RunFrame();
  EXPECT_FALSE(log.Contains("Could not send results"));
  EXPECT_EQ(screens.shownGroups(), "Result") << "the run ends whatever the leaderboard says";
}

TEST_F(EndGameScreenTest, ALostFightReportsTheRunAndEndsIt) {
  screens.stats().SetCurrentScore(80);
  endGame.MinigameFinished(false);
  EXPECT_EQ(eventsNamed("Coins picked up"), 2) << "once from the fight, once from the panel";
  EXPECT_EQ(eventsNamed("Death time"), 1);
  EXPECT_EQ(gameOvers, 1);
}

TEST_F(EndGameScreenTest, AWonFightEndsTheRunOnlyInTheWebVersionOutsideTheMenu) {
  struct Case {
    bool web, menu, ends;
  };
  // Of these three combinations, only the web version outside the menu ends the run after a win.
  for (const Case c :
       {Case{false, false, false}, Case{true, false, true}, Case{true, true, false}}) {
    // All cases share one fixture, so the counter and the recorded events are cleared to keep each
    // case's counts its own.
    gameOvers = 0;
    screens.settings().IsWebVersion = c.web;
    IntroScreen::IsMenu = c.menu;
    screens.analytics().Clear();
    endGame.MinigameFinished(true);
    EXPECT_EQ(gameOvers, c.ends ? 1 : 0) << c.web << c.menu;
    EXPECT_EQ(eventsNamed("Victory round id"), 1);
    EXPECT_EQ(screens.analytics().Events().back(),
              (engine::DesignEventRecord{"Victory round id", 1}))
        << "without a hero the fight won is the first";
    // The event carries round 1 while the stored round count is still 0, so the win itself does
    // not write that count here.
    EXPECT_EQ(engine::Prefs::GetInt(EndGameScreen::kRoundsKey), 0);
  }
}

// The start-up scene holds the game manager; loading it again must not make a second one that
// reads the record back from the save file.
TEST_F(EndGameScreenTest, ReplayBooksTheRunAndRestartsTheGameSceneWithTheSameManager) {
  // Gives build index 0 a manager of its own, so that a pass through the start-up scene would
  // produce a second one if duplicates were kept.
  screens.app().scenes().SetSceneSource([](engine::Scene& scene) {
    if (scene.buildIndex() == 0)
      engine::CreateObject("GlobalGameManager").AddComponent<GlobalGameManager>();
  });
  screens.stats().SetCurrentScore(700);
  endGame.GameOver(false);
  endGame.Replay();
  // Replay does not finish within the call, so a few frames run before the scene and the managers
  // are examined.
  for (int i = 0; i < 3; ++i) screens.app().RunFrame();
  EXPECT_EQ(engine::FindObjectsOfType<GlobalGameManager>().size(), 1u);
  // Comparing addresses proves that the surviving manager is the first one, with its record still
  // in memory, and not a replacement.
  EXPECT_EQ(GlobalGameManager::Instance(), &screens.manager());
  EXPECT_EQ(screens.app().scenes().activeBuildIndex(), GlobalGameManager::kGameScene);
  EXPECT_TRUE(RunState::quickIntro);
  EXPECT_EQ(screens.stats().BestResult(), 700) << "the run was booked before the reload";
}

}  // namespace
