/*
 * Plays the hero through simulated frames and checks how input, crashes, bonuses and the passing
 * of time change the run. The tests set a state or press a key, let frames pass and read the
 * hero's states, the player's score or the reported events. Jumps are recognised by an Aim that
 * the hero is pointed at, and the end of a run by the requests that RecordedRunEnd collects.
 * Frames have a fixed length, so expected values can be worked out from the settings and the time
 * run.
 */
#include "game/run/hero/VornController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/Prefs.h"
#include "engine/resources/Resources.h"
#include "game/run/hero/CrashPopup.h"
#include "game/base/GameResources.h"
#include "tests/support/RecordedRunEnd.h"
#include "tests/support/RunFixture.h"
#include "game/run/track/Command.h"

using testing_support::RunFixture;

namespace {

// Stands in front of the hero and counts the jumps that act on it.
class Aim : public engine::Component, public IActionObject {
 public:
  int activations = 0;
  void Activate() override { ++activations; }
  // Required by the interface; the tests look only at activations.
  void SetState(bool) override {}
};

struct VornControllerTest : testing::Test {
  RunFixture run;
  VornController& hero = run.hero();
  // Keeps each request to end the run in asked and stops the hero in response, as the result
  // screen does. It is declared after hero because its callback uses that reference.
  testing_support::RecordedRunEnd end{[this] { hero.StopRun(); }};

  // Hands the object to the hero directly, so no collider has to meet it before a jump can act on
  // it.
  Aim& AimAtFakeObstacle() {
    Aim& aim = engine::CreateObject("Obstacle").AddComponent<Aim>();
    hero.SetAim(&aim);
    return aim;
  }
  // Counts the jumps reported since the fixture began, including those that had no effect.
  int JumpEvents() {
    const auto& events = run.analytics().Events();
    return static_cast<int>(
        std::count_if(events.begin(), events.end(), [](const auto& e) { return e.id == "Jump"; }));
  }
  bool RunEnded() const { return !end.asked.empty(); }
  // A fresh command of the given type, started as a pickup would start it.
  Command& Collect(BonusCommand type) {
    hero.CollectBonus(type, nullptr);
    // The new command is the last one only if its type was not already running, since a repeat
    // adds nothing to the list. The reference is good only while the command stays in
    // currentCombos.
    return *hero.currentCombos.back();
  }
};

TEST_F(VornControllerTest, IsTheInstanceAndPlacesThePivotFromVertical) {
  EXPECT_EQ(VornController::Instance(), &hero);
  // No frame runs between the change and the check: setting Vertical moves the pivot at once, 1 to
  // the top of the road and 0 to the bottom.
  hero.Vertical.SetState(1);
  EXPECT_FLOAT_EQ(hero.transform().localPosition().y, RunFixture::kTopOfRoadY);
  hero.Vertical.SetState(0);
  EXPECT_FLOAT_EQ(hero.transform().localPosition().y, RunFixture::kBottomOfRoadY);
}

TEST_F(VornControllerTest, ASecondJumpWithinTheDelayDoesNothingButIsStillReported) {
  Aim& aim = AimAtFakeObstacle();
  // Lets more than the jump delay pass first, so that nothing earlier can hold up the first press.
  run.RunSeconds(0.5f);
  run.PressKey("space");
  run.RunFrame();
  EXPECT_EQ(aim.activations, 1);
  // At 60 frames a second this is about 0.3 - 0.033 = 0.267 s, so the second press is still read
  // within the delay.
  run.RunSeconds(0.3f - 2 * engine::kFixedStepSeconds);
  run.PressKey("space");
  run.RunFrame();
  EXPECT_EQ(aim.activations, 1);
  EXPECT_EQ(JumpEvents(), 2);
}

TEST_F(VornControllerTest, AJumpDuringATrickOnlyMovesTheDelayOn) {
  Aim& aim = AimAtFakeObstacle();
  run.RunSeconds(0.5f);
  hero.isTrick = true;
  hero.Jump();
  // The attempt had no effect on the aim but still set the time of the last jump, so the delay
  // counts from here.
  EXPECT_FLOAT_EQ(hero.lastJumpTime, static_cast<float>(engine::Time::time()));
  EXPECT_EQ(aim.activations, 0);
}

TEST_F(VornControllerTest, NoJumpDuringTheSpeedBonus) {
  Aim& aim = AimAtFakeObstacle();
  run.RunSeconds(0.5f);
  hero.isFlashing = true;
  hero.Jump();
  EXPECT_EQ(aim.activations, 0);
}

TEST_F(VornControllerTest, ADestroyedAimReadsAsAbsent) {
  Aim& aim = AimAtFakeObstacle();
  engine::Destroy(aim.gameObject());
  // The destruction is complete once a frame has passed. From then on the hero must answer null
  // and not the pointer he was given.
  run.RunFrame();
  EXPECT_EQ(hero.activeObject(), nullptr);
}

struct TouchCase {
  const char* orientation;  // nullptr: nothing stored
  float x;                  // fraction of the screen width
  bool jumps;
  bool moves;
};

// With Right, a touch on the right jumps and one on the left moves; Left swaps the two, and the
// exact middle does neither. With nothing stored, the right side jumps.
TEST(VornControllerTouchTest, TheOrientationNamesTheJumpingSide) {
  const TouchCase cases[] = {
      {"Right", 0.8f, true, false}, {"Right", 0.2f, false, true}, {"Right", 0.5f, false, false},
      {"Left", 0.8f, false, true},  {"Left", 0.2f, true, false},  {"Left", 0.5f, false, false},
      {nullptr, 0.8f, true, false}, {nullptr, 0.2f, false, true}, {"", 0.8f, true, false},
  };
  for (const TouchCase& c : cases) {
    SCOPED_TRACE(std::string(c.orientation ? c.orientation : "(none)") + " at " +
                 std::to_string(c.x));
    // Each case gets its own run, so neither the jump delay nor the vertical position carries over
    // from the case before.
    RunFixture run;
    if (c.orientation) engine::Prefs::SetString("HandControlOrientation", c.orientation);
    VornController& hero = run.hero();
    Aim& aim = engine::CreateObject("Obstacle").AddComponent<Aim>();
    hero.SetAim(&aim);
    run.RunSeconds(0.5f);
    const float vertical = hero.Vertical.State();
    // The touch lies 200 pixels above the hero, far outside the zone in which he stays put, so on
    // the moving side he has to go up.
    run.TouchBegan(1, {run.Pixel(c.x, 0).x, run.HeroOnScreen().y + 200});
    run.RunFrames(10);  // held: moving goes on in every phase, jumping only when it began
    EXPECT_EQ(aim.activations, c.jumps ? 1 : 0);
    EXPECT_EQ(hero.Vertical.State() > vertical, c.moves);
  }
}

TEST_F(VornControllerTest, ATouchWithinTwentyPixelsOfTheHeroDoesNotMoveHim) {
  const struct {
    float offset;
    bool moves;
  } cases[] = {{15, false}, {-15, false}, {25, true}, {-25, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.offset);
    // Back to the middle for each case, so that he has room to move either way.
    hero.Vertical.SetState(0.5f);
    const float before = hero.Vertical.State();
    // At 0.2 of the width the touch is on the moving side, as no orientation is stored.
    run.TouchBegan(1, {run.Pixel(0.2f, 0).x, run.HeroOnScreen().y + c.offset});
    run.RunFrame();
    // The finger is lifted and a frame run, so the next case can begin a new touch with the same
    // id.
    run.TouchEnded(1, {run.Pixel(0.2f, 0).x, run.HeroOnScreen().y + c.offset});
    run.RunFrame();
    EXPECT_EQ(hero.Vertical.State() != before, c.moves);
    if (c.moves) {
      EXPECT_EQ(hero.Vertical.State() > before, c.offset > 0);
    }
  }
}

// Keys and a touch near the top of the screen are each held for longer than the way to the edge
// takes. The value has to stop at exactly 0 or 1 and leave the opposite direction working.
TEST_F(VornControllerTest, VerticalStaysOnTheRoadWhateverMovesIt) {
  run.KeyDown("w");
  run.RunSeconds(1.5f);
  EXPECT_FLOAT_EQ(hero.Vertical.State(), 1);
  run.KeyUp("w");
  run.KeyDown("down");
  run.RunSeconds(1.5f);
  EXPECT_FLOAT_EQ(hero.Vertical.State(), 0);
  run.KeyUp("down");
  run.TouchBegan(1, {run.Pixel(0.1f, 0).x, run.Pixel(0, 0.99f).y});
  run.RunSeconds(2);
  EXPECT_FLOAT_EQ(hero.Vertical.State(), 1);
}

TEST_F(VornControllerTest, ProgressGrowsFasterWhileSpeedingUp) {
  run.settings().RunSpeed = 0.02f;
  run.settings().DistancingSpeed = -0.01f;
  for (const auto& [speedUp, perSecond] : {std::pair{false, 0.01f}, std::pair{true, 0.03f}}) {
    SCOPED_TRACE(speedUp);
    hero.SpeedUp.SetState(speedUp);
    // Both cases use one hero, so progress is put back first. From 0.5, a second brings it to 0.51
    // at the normal pace and to 0.53 while speeding up.
    hero.Progress.SetState(0.5f);
    run.RunSeconds(1);
    EXPECT_NEAR(hero.Progress.State(), 0.5f + perSecond, 1e-4);
  }
}

TEST_F(VornControllerTest, EitherShiftKeySpeedsUpWhileHeldButNotOverASpeedBonus) {
  for (const char* key : {"left shift", "right shift"}) {
    SCOPED_TRACE(key);
    run.KeyDown(key);
    run.RunFrame();
    EXPECT_TRUE(hero.SpeedUp.State());
    EXPECT_FLOAT_EQ(hero.SpeedMultiplyer, VornController::kHeldSpeedMultiplyer);
    run.KeyUp(key);
    run.RunFrame();
    EXPECT_FALSE(hero.SpeedUp.State());
    EXPECT_FLOAT_EQ(hero.SpeedMultiplyer, 1);
  }
  hero.CollectBonus(BonusCommand::Speed, nullptr);
  // Read from the hero and not spelled out: what counts is that pressing and releasing Shift
  // leaves it unchanged.
  const float shawarmaSpeed = hero.SpeedMultiplyer;
  run.KeyDown("left shift");
  run.RunFrame();
  run.KeyUp("left shift");
  run.RunFrame();
  EXPECT_TRUE(hero.SpeedUp.State()) << "letting go of Shift does not end the bonus's speed";
  EXPECT_FLOAT_EQ(hero.SpeedMultiplyer, shawarmaSpeed);
}

TEST_F(VornControllerTest, ProgressStaysWithinZeroAndOne) {
  hero.SpeedUp.SetState(true);
  // Starts 0.001 below the limit, so a second of speeding up runs into the clamp.
  hero.Progress.SetState(0.999f);
  run.RunSeconds(1);
  EXPECT_FLOAT_EQ(hero.Progress.State(), 1);
}

TEST_F(VornControllerTest, OneSecondOfRunningAddsTheDistanceAndItsScore) {
  run.settings().distanceMultiplyer = 10;
  const float distance = hero.DistanceProgress.State();
  const float loopDistance = hero.CurrentLoopDistanceProgress.State();
  const int score = run.stats().CurrentScore();
  run.RunSeconds(1);
  EXPECT_NEAR(hero.DistanceProgress.State() - distance, 10, 1e-3);
  EXPECT_NEAR(hero.CurrentLoopDistanceProgress.State() - loopDistance, 10, 1e-3);
  // Score is whole points while distance is not, and the fraction waits in the accumulator. The
  // gain may therefore differ by one from the 10 units run.
  EXPECT_NEAR(run.stats().CurrentScore() - score, 10, 1);
}

TEST_F(VornControllerTest, AtMostOneScorePointAFrame) {
  run.settings().distanceMultiplyer = 150;  // 2.5 distance units a frame
  // Emptied so that the rest is exact: 0 + 2.5 units, less the one point paid, leaves 1.5 for
  // later frames.
  hero._distanceScoreAccumulator = 0;
  const int score = run.stats().CurrentScore();
  run.RunFrame();
  EXPECT_EQ(run.stats().CurrentScore(), score + 1);
  EXPECT_FLOAT_EQ(hero._distanceScoreAccumulator, 1.5f);
}

TEST_F(VornControllerTest, AStoppedHeroReadsNoInputGainsNoProgressAndNoDistance) {
  hero.SpeedMultiplyer = 0;
  const float progress = hero.Progress.State();
  const float distance = hero.DistanceProgress.State();
  run.KeyDown("w");
  run.RunSeconds(0.5f);
  // He began in the middle, and holding the key for half a second has not moved him.
  EXPECT_FLOAT_EQ(hero.Vertical.State(), 0.5f);
  EXPECT_FLOAT_EQ(hero.Progress.State(), progress);
  EXPECT_FLOAT_EQ(hero.DistanceProgress.State(), distance);
}

TEST_F(VornControllerTest, ACrashCutsProgressAndSlowsTheHeroDownForItsTime) {
  hero.Progress.SetState(0.8f);
  hero.Crash(1.5f);
  // The crash takes a three-hundredth of the progress, 0.8 becoming about 0.7973, and then the
  // penalty from the settings.
  EXPECT_NEAR(hero.Progress.State(), 0.8f * (1 - 1.0f / 300) - run.settings().CrashPenalty, 1e-5);
  EXPECT_FLOAT_EQ(hero.Speed.State(), 0);
  // Speed climbs evenly from 0 to 1 over the 1.5 s given to Crash, so it is about 0.5 after 0.75
  // s. The next 0.8 s pass the end, where it stays at 1.
  run.RunSeconds(0.75f);
  EXPECT_NEAR(hero.Speed.State(), 0.5f, 0.03f);
  run.RunSeconds(0.8f);
  EXPECT_FLOAT_EQ(hero.Speed.State(), 1);
}

TEST_F(VornControllerTest, ACrashWhileInvulnerableOnlyShowsThePopup) {
  // Gives this hero a popup template, so that the crash has something to show and its position can
  // be checked.
  hero._clashPopup = engine::resources::Load<engine::ObjectTemplate>("Prefabs/Game/CrashPopup");
  Aim& aim = AimAtFakeObstacle();
  hero.CanCrash = false;
  hero.Progress.SetState(0.5f);
  hero.Crash(1.5f, hero.transform().position() + engine::Vec3{1, 0, 0});
  const std::vector<CrashPopup*> bursts = engine::FindObjectsOfType<CrashPopup>();
  ASSERT_EQ(bursts.size(), 1u);
  // Where the two meet, at the height of the hero's body.
  EXPECT_FLOAT_EQ(bursts[0]->transform().position().x, hero.transform().position().x + 0.5f);
  EXPECT_GT(bursts[0]->transform().position().y, hero.transform().position().y);
  // Progress, speed and aim are all as before the crash: being invulnerable spares him everything
  // but the popup.
  EXPECT_FLOAT_EQ(hero.Progress.State(), 0.5f);
  EXPECT_FLOAT_EQ(hero.Speed.State(), 1);
  EXPECT_EQ(hero.activeObject(), &aim);
}

TEST_F(VornControllerTest, ACrashAtLowProgressEndsTheRunWithoutTheFall) {
  run.settings().CrashPenalty = 0.25f;
  // A penalty of 0.25 is more than the 0.2 he has left, so this crash uses up the progress and
  // ends the run.
  hero.Progress.SetState(0.2f);
  EXPECT_FALSE(RunEnded());
  hero.Crash(1.5f);
  // Exactly one request, and its false means the end comes without the fall.
  EXPECT_EQ(end.asked, std::vector<bool>{false});
  EXPECT_EQ(hero.SpeedMultiplyer, 0);
}

// From the frame the van gets away, its escape is only a picture: nothing of the run moves on.
TEST_F(VornControllerTest, ARunStandsStillFromTheFrameItEnds) {
  hero.Progress.SetState(0.01f);
  hero.Crash(1.5f);
  ASSERT_EQ(hero.runPhase(), VornController::RunPhase::Over) << "the result screen stops him";
  ASSERT_EQ(end.asked.size(), 1u);
  const int score = run.stats().CurrentScore();
  const float distance = hero.DistanceProgress.State();
  // From here, several things that would act on a live run are tried: a speed, a held Shift, a
  // bonus, another crash and a movement key. The checks below compare with the values read after
  // the run had ended.
  hero.SetSpeedMultiplyer(1);  // a trick landing in the escape
  EXPECT_FALSE(hero.HoldSpeedUp(true));
  hero.CollectBonus(BonusCommand::Speed, nullptr);
  hero.Crash(1.5f);
  run.KeyDown("w");
  run.RunSeconds(0.75f);
  EXPECT_EQ(hero.SpeedMultiplyer, 0);
  EXPECT_TRUE(hero.currentCombos.empty());
  EXPECT_EQ(run.stats().CurrentScore(), score);
  EXPECT_FLOAT_EQ(hero.DistanceProgress.State(), distance);
  EXPECT_FLOAT_EQ(hero.Vertical.State(), 0.5f);
  EXPECT_FALSE(hero.CanBeHurt());
}

// Behind the menu and while a cutscene or a dialog holds the run, nothing of the chase may act.
TEST_F(VornControllerTest, TheChaseIsInPlayOnlyBetweenTheStartAndTheEndAndWhenNotHeld) {
  hero.WaitForStart();
  EXPECT_EQ(hero.SpeedMultiplyer, 0);
  EXPECT_FALSE(hero.IsInPlay());
  hero.StartRun();
  EXPECT_TRUE(hero.CanBeHurt());
  hero.HoldRun();
  EXPECT_FALSE(hero.CanBeHurt());
  hero.ResumeRun();
  EXPECT_TRUE(hero.IsInPlay());
  // Once stopped, the run stays over: ResumeRun leads back into play only from a hold, as it did
  // above.
  hero.StopRun();
  hero.ResumeRun();
  EXPECT_EQ(hero.runPhase(), VornController::RunPhase::Over) << "a dialog's end revives nothing";
}

TEST_F(VornControllerTest, ThePausedGameKeepsTheProgressOfACrash) {
  hero.Progress.SetState(0.8f);
  hero.Crash(1.5f);
  const float afterCrash = hero.Progress.State();
  // Frames still run but game time stands still, so even two seconds must not start the recovery
  // from the crash.
  engine::Time::SetTimeScale(0);
  run.RunSeconds(2);
  EXPECT_FLOAT_EQ(hero.Progress.State(), afterCrash);
  EXPECT_FLOAT_EQ(hero.Speed.State(), 0);
}

TEST_F(VornControllerTest, ACrashEndsTheCommandsThatEndOnCrash) {
  Command& speed = Collect(BonusCommand::Speed);
  Command& rage = Collect(BonusCommand::Rage);
  // Both flags are set here, so the outcome does not depend on what each command has by default.
  speed.UndoOnCrash = true;
  rage.UndoOnCrash = false;
  hero.CanCrash = true;  // both effects make him invulnerable; crash him anyway
  hero.Crash(1.5f);
  // Only the rage command may be left. The speed reference must not be used after the crash, since
  // its command is gone from the list.
  ASSERT_EQ(hero.currentCombos.size(), 1u);
  EXPECT_EQ(hero.currentCombos.front().get(), &rage);
}

TEST_F(VornControllerTest, CollectingARunningBonusOnlyRefreshesIt) {
  int activated = 0;
  hero.OnActivate.Add([&](Command&) { ++activated; });
  Command& speed = Collect(BonusCommand::Speed);
  run.RunSeconds(1);
  EXPECT_LT(speed.TimeStay.State(), speed.Duration);
  // The second pickup adds no command and raises no activation. It only sets the remaining time,
  // which had been counting down, back to the full duration.
  hero.CollectBonus(BonusCommand::Speed, nullptr);
  EXPECT_EQ(hero.currentCombos.size(), 1u);
  EXPECT_EQ(activated, 1);
  EXPECT_FLOAT_EQ(speed.TimeStay.State(), speed.Duration);
}

TEST_F(VornControllerTest, ACommandEndsWhenItsTimeRunsOut) {
  int deactivated = 0;
  hero.OnDeactivate.Add([&](Command&) { ++deactivated; });
  // Copied as a value, because the command has left the list by the time the run below ends.
  const float duration = Collect(BonusCommand::Speed).Duration;
  EXPECT_TRUE(hero.SpeededUp());
  // The extra 0.1 s covers the rounding to whole frames.
  run.RunSeconds(duration + 0.1f);
  EXPECT_TRUE(hero.currentCombos.empty());
  EXPECT_FALSE(hero.SpeededUp());
  EXPECT_EQ(deactivated, 1);
}

TEST_F(VornControllerTest, UndoAllCombosEndsEveryCommand) {
  int deactivated = 0;
  hero.OnDeactivate.Add([&](Command&) { ++deactivated; });
  Collect(BonusCommand::Speed);
  Collect(BonusCommand::Rage);
  hero.UndoAllCombos();
  EXPECT_TRUE(hero.currentCombos.empty());
  EXPECT_EQ(deactivated, 2);
  // With nothing left to undo, a second call must not report any command again.
  hero.UndoAllCombos();
  EXPECT_EQ(deactivated, 2);
}

TEST_F(VornControllerTest, ACollectedBonusIsReported) {
  Collect(BonusCommand::Rage);
  const auto& events = run.analytics().Events();
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.back().id, "Sawarma picked up");
}

TEST_F(VornControllerTest, LostMoneyAtTheLimitEndsTheRun) {
  run.settings().MoneyLostPerLoop = 3;
  hero.CurrentLoop.SetState(2);  // the count covers the whole run, whatever the loop
  hero.LostMoney.SetState(2);
  EXPECT_FALSE(RunEnded());
  // No frame runs before the check, so the change of LostMoney itself has to end the run. Reaching
  // the limit of 3 is enough; it need not be exceeded.
  hero.LostMoney.SetState(3);
  EXPECT_TRUE(RunEnded());
}

TEST_F(VornControllerTest, StandInMiddleWalksToTheMiddleAtAFixedStep) {
  hero.Vertical.SetState(1);
  const float middle = (RunFixture::kTopOfRoadY + RunFixture::kBottomOfRoadY) / 2;
  hero.SpeedMultiplyer = 0;  // the dialog stops the run first
  hero.StandInMiddle();
  const float distance = RunFixture::kTopOfRoadY - middle;
  // The first step of 0.025 is taken within the call, before any frame has run.
  EXPECT_NEAR(hero.transform().localPosition().y, RunFixture::kTopOfRoadY - 0.025f, 1e-5);
  // The division is cut to whole steps; two more frames cover the remainder, and he must stop at
  // the middle without passing it.
  run.RunFrames(static_cast<int>(distance / 0.025f) + 2);
  EXPECT_FLOAT_EQ(hero.transform().localPosition().y, middle);
  EXPECT_FLOAT_EQ(hero.Vertical.State(), 0.5f);
}

TEST_F(VornControllerTest, StartRunSetsTheHeroRunning) {
  hero.SpeedMultiplyer = 0;
  hero.StartRun();
  EXPECT_FLOAT_EQ(hero.SpeedMultiplyer, 1);
  EXPECT_TRUE(hero.IsInPlay());
}

TEST_F(VornControllerTest, GameSpeedFollowsTheHerosLoop) {
  Settings& settings = run.settings();
  settings.BaseGameSpeed = 7;
  settings.ExtraSpeedForRound = 0.1f;
  hero.CurrentLoop.SetState(3);
  // Each loop adds a tenth of the base speed: 7 * (1 + 0.1 * 3) = 9.1.
  EXPECT_NEAR(hero.GameSpeed(), 9.1f, 1e-5);
}

}  // namespace
