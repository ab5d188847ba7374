/*
 * Drives the pause panel through its whole cycle: pausing and resuming a run, a fight or a dialog,
 * and leaving for the menu or a replay. Pausing stops the time scale and swaps screen group and
 * music, and resuming picks both again from what was active. Leaving books the score into best
 * result, overall result and stars, writes the save and sets RunState::quickIntro for the next
 * scene. RunState is static, so its values outlast a single panel and cases have to set or restore
 * what they rely on.
 */
#include "game/base/RunState.h"
#include "game/flow/PausePanel.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/AtomicFile.h"
#include "game/minigames/dialog/DialogMinigame.h"
#include "game/minigames/fight/Minigame.h"
#include "game/progression/PlayerStatsSave.h"
#include "tests/support/ScreensFixture.h"
#include "game/flow/IntroScreen.h"

namespace {

struct PausePanelTest : testing::Test {
  testing_support::ScreensFixture screens;
  // Bound from screens, which therefore has to be declared first.
  PausePanel& pause = screens.pause();

  // Puts the screens into a plain run with its theme playing, then runs a frame so that the change
  // has taken effect before a test pauses.
  void StartRun() {
    screens.switcher().ShowGameplay();
    screens.audio().Play("MainTheme");
    screens.app().RunFrame();
  }
};

TEST_F(PausePanelTest, PauseStopsTimeHoldsTheMusicAndShowsThePauseGroup) {
  StartRun();
  // The position is taken before the pause and compared after 30 paused frames: a theme that was
  // stopped and started over, or had played on, would differ.
  const float themeAt = screens.sound("MainTheme").time();
  pause.Toggle();
  EXPECT_TRUE(RunState::paused);
  EXPECT_EQ(engine::Time::timeScale(), 0);
  EXPECT_EQ(screens.shownGroups(), "Pause");
  EXPECT_FALSE(screens.sound("MainTheme").isPlaying());
  EXPECT_TRUE(screens.sound("MenuTheme").isPlaying());
  for (int i = 0; i < 30; ++i) screens.app().RunFrame();
  EXPECT_FLOAT_EQ(screens.sound("MainTheme").time(), themeAt) << "a pause keeps the position";
}

TEST_F(PausePanelTest, ResumeRestoresTheRunGroupAndOnlyTheMusicThatWasPlaying) {
  StartRun();
  pause.SetState(true);
  screens.app().RunFrame();
  pause.Toggle();  // the pause button is hidden now, so this resumes
  EXPECT_FALSE(RunState::paused);
  EXPECT_EQ(engine::Time::timeScale(), 1);
  EXPECT_EQ(screens.shownGroups(), "Gameplay");
  // The screen before the present one is compared by address, so this must be the switcher's own
  // pause group and not an equal copy.
  EXPECT_EQ(screens.switcher().previousScreen(), &screens.switcher()._pause);
  EXPECT_TRUE(screens.sound("MainTheme").isPlaying());
  EXPECT_FALSE(screens.sound("MenuTheme").isPlaying());
  EXPECT_FALSE(screens.sound("ShawarmaEnd").isPlaying()) << "it was silent at the pause";
}

// A pause during a fight or a dialog returns to it with its own music; the sounds that belong to
// the other parts of a run stay paused.
TEST_F(PausePanelTest, ResumeReturnsToTheFightOrTheDialogWithItsMusic) {
  // playing lists the sounds that must be heard after resuming, held those that must stay silent.
  // A sound in neither list goes unchecked, as ShawarmaRunElectricNoise does for "fight over
  // dialog".
  struct Case {
    const char* what;
    bool fight, dialog;
    const char* group;
    std::vector<const char*> playing, held;
  };
  const std::vector<const char*> all = {"MainTheme", "ShawarmaRunElectricNoise",
                                        "FightMinigameTheme", "BeforeMinigameEnd"};
  // One dialog serves all cases, and its isActive flag is switched for each of them.
  auto& dialog = engine::CreateObject("Dialog").AddComponent<DialogMinigame::DialogMinigame>();
  for (const Case& c : {
           Case{"fight",
                true,
                false,
                "Minigame",
                {"FightMinigameTheme", "BeforeMinigameEnd"},
                {"MainTheme", "ShawarmaRunElectricNoise"}},
           Case{"dialog",
                false,
                true,
                "Dialog",
                {"MainTheme"},
                {"ShawarmaRunElectricNoise", "FightMinigameTheme", "BeforeMinigameEnd"}},
           Case{"fight over dialog",
                true,
                true,
                "Minigame",
                {"FightMinigameTheme", "BeforeMinigameEnd"},
                {"MainTheme"}},
           Case{"run",
                false,
                false,
                "Gameplay",
                {"MainTheme", "ShawarmaRunElectricNoise"},
                {"FightMinigameTheme", "BeforeMinigameEnd"}},
       }) {
    Minigame::IsMinigame = c.fight;
    dialog.isActive = c.dialog;
    // All four sounds are started whatever the case, so the ones silent after the resume were held
    // back by the panel and not merely never played.
    for (const char* name : all) screens.audio().Play(name);
    pause.SetState(true);
    screens.app().RunFrame();
    pause.SetState(false);
    EXPECT_EQ(screens.shownGroups(), c.group) << c.what;
    for (const char* name : c.playing)
      EXPECT_TRUE(screens.sound(name).isPlaying()) << c.what << name;
    for (const char* name : c.held) EXPECT_FALSE(screens.sound(name).isPlaying()) << c.what << name;
    // Stopping everything keeps a sound held in this case from being taken for one of the next.
    for (const char* name : all) screens.audio().Stop(name);
  }
  // IsMinigame is static and would otherwise make later tests resume into a fight.
  Minigame::IsMinigame = false;
  dialog.isActive = false;
}

TEST_F(PausePanelTest, PausingRefreshesTheRewardPanelWithoutTheRewardButton) {
  StartRun();
  screens.stats().SetCurrentScore(150);
  // Drops the events recorded so far, so that the single one expected below comes from the pause.
  screens.analytics().Clear();
  pause.SetState(true);
  EXPECT_FALSE(screens.rewardButton().activeSelf());
  EXPECT_EQ(screens.counter().text, "1/3");
  ASSERT_EQ(screens.analytics().Events().size(), 1u);
  EXPECT_EQ(screens.analytics().Events()[0], (engine::DesignEventRecord{"Coins picked up", 150}));
}

TEST_F(PausePanelTest, ANewPanelStartsUnpaused) {
  // Stands for a pause left over from an earlier scene: the flag is static, so a new panel has to
  // clear it itself.
  RunState::paused = true;
  engine::CreateObject("Another").AddComponent<PausePanel>();
  EXPECT_FALSE(RunState::paused);
}

// Settings of the fixture: best milestones 300, 1000, 2500, 5000; overall 1000, 5000, 15000, 40000.
struct Booking {
  // The first four numbers are the record and score before leaving, the want fields the record
  // afterwards. Stars come from milestones newly passed by the best and by the overall result: in
  // "BestStarsCountOnlyTheDifference" the best goes from 600 to 1100 and passes 1000, the overall
  // goes from 0 to 1100 and passes 1000, giving 1 + 1.
  const char* what;
  int overall, best, stars, score;
  int wantOverall, wantBest, wantStars;
};

// WithParamInterface adds only the parameter, because testing::Test already comes in through
// PausePanelTest. TestWithParam would bring in a second one.
class BookingTest : public PausePanelTest, public testing::WithParamInterface<Booking> {};

TEST_P(BookingTest, HomeBooksTheScoreIntoStarsBestAndOverall) {
  const Booking& c = GetParam();
  screens.stats().SetOverallResult(c.overall);
  screens.stats().SetBestResult(c.best);
  screens.stats().SetStars(c.stars);
  screens.stats().SetCurrentScore(c.score);
  pause.Home();
  EXPECT_EQ(screens.stats().OverallResult(), c.wantOverall);
  EXPECT_EQ(screens.stats().BestResult(), c.wantBest);
  EXPECT_EQ(screens.stats().Stars(), c.wantStars);
}

// In "OverallStarsStopAt1000" the overall goes from 4000 to 24000 and passes 5000 and 15000. That
// would make 999 + 2 = 1001 stars, which is cut to 1000, while the best was already beyond its
// last milestone.
INSTANTIATE_TEST_SUITE_P(
    Cases, BookingTest,
    testing::Values(
        // 900 + 4200 passes the overall milestones 1000 and 5000; the best passes 300, 1000, 2500.
        Booking{"MilestonesPassedByTheRun", 900, 0, 0, 4200, 5100, 4200, 2 + 3},
        Booking{"TwoBestMilestonesAtOnce", 0, 200, 5, 1200, 1200, 1200, 5 + 1 + 2},
        Booking{"EqualBestChangesNoBest", 0, 1200, 5, 1200, 1200, 1200, 5 + 1},
        Booking{"LowerBestChangesNoBest", 2000, 2600, 5, 500, 2500, 2600, 5},
        Booking{"BestStarsCountOnlyTheDifference", 0, 600, 0, 1100, 1100, 1100, 1 + 1},
        Booking{"OverallStarsStopAt1000", 4000, 10000, 999, 20000, 24000, 20000, 1000},
        Booking{"EmptyRunBooksNothing", 100, 100, 3, 0, 100, 100, 3}),
    [](const auto& param) { return param.param.what; });

TEST_F(PausePanelTest, HomeWritesTheRecordAndReloadsTheGameWithTheMenu) {
  // Starts from the opposite value, so the check below proves that Home() clears it.
  RunState::quickIntro = true;
  screens.stats().SetCurrentScore(700);
  screens.audio().Play("MainTheme");
  pause.Home();
  EXPECT_FALSE(RunState::quickIntro);
  EXPECT_FALSE(screens.sound("MainTheme").isPlaying());
  EXPECT_EQ(screens.stats().CurrentScore(), 0) << "a new run starts from 0";
  // Reads the file itself, since the stats in memory would not show whether anything was written.
  const auto saved = engine::AtomicFile::Read(screens.manager().savePathForTests());
  ASSERT_TRUE(saved);
  EXPECT_EQ(PlayerStatsSave::Decode(*saved).bestResult, 700);
  // The reload is not checked at once: it gets two frames to take place.
  screens.app().RunFrame();
  screens.app().RunFrame();
  EXPECT_EQ(engine::FindObject("Screens"), nullptr) << "the game scene was reloaded";
}

TEST_F(PausePanelTest, ReplayBooksTheScoreAndRestartsStraightIntoTheRun) {
  screens.stats().SetCurrentScore(1000);
  pause.Replay();
  EXPECT_TRUE(RunState::quickIntro);
  EXPECT_EQ(screens.stats().BestResult(), 1000);
  EXPECT_EQ(screens.stats().OverallResult(), 1000);
  const auto saved = engine::AtomicFile::Read(screens.manager().savePathForTests());
  ASSERT_TRUE(saved);
  EXPECT_EQ(PlayerStatsSave::Decode(*saved).overallResult, 1000);
}

// A run the player leaves for another window, or minimises, waits paused until he resumes it;
// other screens are left as they are.
TEST_F(PausePanelTest, LosingTheWindowPausesARunUntilThePlayerResumes) {
  struct Case {
    const char* what;
    std::function<void(engine::Application&)> leave, back;
  };
  for (const Case& c : {
           Case{"focus", [](engine::Application& a) { a.NotifyFocus(false); },
                [](engine::Application& a) { a.NotifyFocus(true); }},
           Case{"minimised", [](engine::Application& a) { a.NotifyPause(true); },
                [](engine::Application& a) { a.NotifyPause(false); }},
       }) {
    screens.switcher().ShowMenu();
    // The window is not given back before the run starts, so the second leave repeats the same
    // notice and must still pause.
    c.leave(screens.app());
    EXPECT_FALSE(RunState::paused) << c.what << ": the menu has nothing to pause";
    StartRun();
    c.leave(screens.app());
    // Coming back must not resume by itself: the pause is checked only after the return and a
    // further frame.
    c.back(screens.app());
    screens.app().RunFrame();
    EXPECT_TRUE(RunState::paused) << c.what;
    EXPECT_EQ(screens.shownGroups(), "Pause") << c.what;
    // The next case begins by expecting an unpaused menu, so the pause must not carry over.
    pause.SetState(false);
  }
}

}  // namespace
