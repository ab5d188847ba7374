// The result screen and the hero: a crash that ends the run lets the van drive off first.
#include <gtest/gtest.h>

#include "game/flow/EndGameScreen.h"
#include "tests/support/RunFixture.h"

namespace {

TEST(EndGameScreenVanEscapeTest, ACrashAtLowProgressEndsTheRunOnceTheVanHasDrivenOff) {
  testing_support::RunFixture run;
  VornController& hero = run.hero();
  const EndGameScreen& screen = *EndGameScreen::Instance();
  run.settings().CrashPenalty = 0.25f;
  hero.Progress.SetState(0.2f);
  EXPECT_FALSE(screen.hasGameFinished());
  hero.Crash(1.5f);
  EXPECT_FALSE(screen.hasGameFinished()) << "the van drives off first";
  EXPECT_EQ(hero.SpeedMultiplyer, 0);
  run.RunSeconds(EndGameScreen::kVanEscapeSeconds);
  EXPECT_TRUE(screen.hasGameFinished());
}

}  // namespace
