// The result screen and the fight at the end of a loop: a run that is ending opens no fight.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "game/flow/EndGameScreen.h"
#include "tests/support/FightFixture.h"

namespace {

struct EndGameScreenFightTest : testing::Test {
  testing_support::FightFixture scene;
  VornController& hero = scene.run().hero();
};

// While the van drives off after the run's end, the loop's distance starts no fight either.
TEST_F(EndGameScreenFightTest, ARunWhoseVanIsDrivingOffStartsNoFight) {
  engine::CreateObject("EndGame").AddComponent<EndGameScreen>();
  hero.Progress.SetState(0);
  ASSERT_FALSE(EndGameScreen::Instance()->hasGameFinished()) << "the van drives off first";
  hero.CurrentLoopDistanceProgress.SetState(static_cast<float>(scene.run().settings().RunDistance));
  scene.run().RunFrames(3);
  EXPECT_FALSE(scene.group("Intro").activeSelf());
}

}  // namespace
