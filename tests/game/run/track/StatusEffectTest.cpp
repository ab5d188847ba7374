/*
 * Checks the view that shows a running effect as a countdown picture. Activate ties the view to a
 * command, and from then on each change of the command's TimeStay updates the picture, the hero's
 * blinking and the end sound. The tests set TimeStay by hand and read the result at once, with no
 * frame in between. The view hides when the time reaches zero or when the hero reports that the
 * shown command has ended.
 */
#include "game/run/track/StatusEffect.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "tests/support/CountdownFixture.h"
#include "game/run/track/Command.h"

namespace {

using Countdown = testing_support::CountdownFixture;
using testing_support::Picture;

// Builds a speed command of the given length in seconds with a picture of its own. The caller must
// keep it alive while the view follows it.
std::shared_ptr<Command> Effect(float duration) {
  auto combo = std::make_shared<BonusCombination>();
  combo->Command = BonusCommand::Speed;
  combo->Duration = duration;
  auto cmd = std::make_shared<Command>(combo);
  cmd->Img = Picture();
  return cmd;
}

TEST_F(Countdown, ShowsTheEffectsPictureUntilTheCountdownSteps) {
  const auto cmd = Effect(5);
  effect.Activate(*cmd);
  EXPECT_TRUE(view.activeSelf());
  EXPECT_EQ(back.sprite, cmd->Img);
  EXPECT_EQ(fill.sprite, cmd->Img);
}

struct StepCase {
  float fraction;
  size_t index;
};

TEST_F(Countdown, PicksTheCountdownPictureByTheRemainingFraction) {
  const auto cmd = Effect(5);
  effect.Activate(*cmd);
  // The indices match the fraction times five, cut to an integer and capped at 4: 0.79 gives 3.95,
  // so 3, while 1 would give 5 and stays at 4. Zero comes last because it also ends the effect.
  const StepCase cases[] = {{0.99f, 4}, {1, 4}, {0.79f, 3}, {0.39f, 1}, {0.1f, 0}, {0, 0}};
  for (const StepCase& c : cases) {
    cmd->TimeStay.SetState(5 * c.fraction);
    EXPECT_EQ(FillIndex(), c.index) << c.fraction;
  }
}

TEST_F(Countdown, ARefreshedEffectJumpsBackToTheFullPicture) {
  const auto cmd = Effect(5);
  effect.Activate(*cmd);
  cmd->TimeStay.SetState(0.5f);
  cmd->TimeStay.SetState(cmd->Duration);
  EXPECT_EQ(FillIndex(), 4u);
}

TEST_F(Countdown, TheHerosRunBlinksBelowItsFractionUntilTheEnd) {
  const auto cmd = Effect(10);
  effect.Activate(*cmd);
  EXPECT_FALSE(animator.GetBool("IsBlinkingShawarmaRun"));
  // 3 of 10 seconds is a fraction of 0.3, already low enough to blink.
  cmd->TimeStay.SetState(3);
  EXPECT_TRUE(animator.GetBool("IsBlinkingShawarmaRun"));
  cmd->TimeStay.SetState(0);
  EXPECT_FALSE(animator.GetBool("IsBlinkingShawarmaRun"));
  EXPECT_FALSE(view.activeSelf());
}

TEST_F(Countdown, TheEndSoundPlaysOncePerCountdown) {
  engine::LogCapture log;
  const auto first = Effect(8);
  effect.Activate(*first);
  first->TimeStay.SetState(1.7f);
  // No such clip is loaded, so each attempt to play the sound leaves this line in the log, and
  // counting lines counts plays. It starts between 1.7 and 1.6 seconds, the latter being a fifth
  // of 8.
  EXPECT_EQ(log.Count("Sound: ShawarmaEnd not found!"), 0);
  first->TimeStay.SetState(1.6f);
  EXPECT_EQ(log.Count("Sound: ShawarmaEnd not found!"), 1);
  first->TimeStay.SetState(1);
  first->TimeStay.SetState(8);  // refreshed by a second pickup
  // Crossing the limit again after a refresh stays silent; it takes a new Activate, as below, to
  // let the sound play again.
  first->TimeStay.SetState(1);
  EXPECT_EQ(log.Count("Sound: ShawarmaEnd not found!"), 1);
  first->TimeStay.SetState(0);

  const auto second = Effect(8);
  effect.Activate(*second);
  second->TimeStay.SetState(1);
  EXPECT_EQ(log.Count("Sound: ShawarmaEnd not found!"), 2);
}

TEST_F(Countdown, TheHeroEndingTheShownEffectHidesTheViewAndOthersDoNot) {
  const auto shown = Effect(5);
  effect.Activate(*shown);
  // It has the same bonus and duration as the shown one, so a match on those values would wrongly
  // hide the view.
  const auto other = Effect(5);
  hero.OnDeactivate.Invoke(*other);
  EXPECT_TRUE(view.activeSelf());
  hero.OnDeactivate.Invoke(*shown);
  EXPECT_FALSE(view.activeSelf());
}

}  // namespace
