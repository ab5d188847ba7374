// The hero's own start clip of a shawarma run, played with the run's cutscene stage.
#include "game/flow/VornViewAnimation.h"

#include <gtest/gtest.h>

#include "tests/support/FightFixture.h"

namespace {

struct VornViewAnimationTest : testing::Test {
  testing_support::FightFixture scene;
  VornController& hero = scene.run().hero();
};

TEST_F(VornViewAnimationTest, TheShawarmaRunsStartPlaysItsOpeningAndTheHerosClipStillResumesTheRun) {
  VornViewAnimation& view = hero.gameObject().AddComponent<VornViewAnimation>();
  view.StartShawarmaRunningStartAnim();
  scene.run().RunFrame();
  EXPECT_TRUE(scene.cutscene()._animator->IsInState("BeforeShawarma"));
  EXPECT_FALSE(hero.IsInputWorking);
  view.StopShawarmaRunningStartAnim();  // the end of the hero's own start clip
  EXPECT_TRUE(hero.IsInputWorking);
  EXPECT_GT(hero.SpeedMultiplyer, 0);
  scene.run().RunSeconds(1);
  EXPECT_TRUE(scene.cutscene()._animator->IsInState("Idle"));
}

}  // namespace
