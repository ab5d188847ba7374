#include "game/run/track/GunController.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "tests/support/TrackFixture.h"
#include "tests/support/VanFixture.h"

namespace {

using testing_support::RunFrames;

struct Gun {
  VornController& hero = testing_support::AddIdleHero();
  GunController& gun = engine::CreateObject("Gun").AddComponent<GunController>();

  explicit Gun(float progress, float pause = 1) {
    hero.Progress.SetState(progress);
    gun.FireRateMin = pause;
    gun.FireRateMax = pause;
  }
};

struct ProgressCase {
  float progress;
  bool fires;
};

class GunAtProgress : public testing::TestWithParam<ProgressCase> {};

TEST_P(GunAtProgress, FiresOnlyWhileTheHeroIsCloserThanThreshold) {
  engine::Application app;
  Gun g(GetParam().progress);
  RunFrames(app, 62);  // the one-second pause has run out
  EXPECT_EQ(g.gun.firing, GetParam().fires);
}

INSTANTIATE_TEST_SUITE_P(Threshold, GunAtProgress,
                         testing::Values(ProgressCase{0.3f, false}, ProgressCase{0.31f, true},
                                         ProgressCase{0.01f, false}));

TEST(GunController, ASkippedShotStartsANewPause) {
  engine::Application app;
  Gun g(0.3f);
  RunFrames(app, 62);
  g.hero.Progress.SetState(0.9f);
  RunFrames(app, 50);  // the next shot is a whole pause after the skipped one
  EXPECT_FALSE(g.gun.firing);
  RunFrames(app, 12);
  EXPECT_TRUE(g.gun.firing);
}

TEST(GunController, FiringEndsSevenSecondsAfterTheFirstShot) {
  engine::Application app;
  Gun g(0.9f, 5);
  RunFrames(app, 60 * 5 + 2);
  ASSERT_TRUE(g.gun.firing);
  RunFrames(app, 60 * 5);  // a second shot, 2 s before the first one's 7 s end
  g.hero.Progress.SetState(0.1f);
  RunFrames(app, 60 * 2);
  EXPECT_FALSE(g.gun.firing);
}

TEST(GunController, AZeroPauseFiresEveryFrameInsteadOfHanging) {
  engine::Application app;
  Gun g(0.9f, 0);
  RunFrames(app, 3);
  EXPECT_TRUE(g.gun.firing);
}

// Behind the menu, over the fight and the dialog and after the run's end the gun is quiet, and
// its pause does not run on: the first shot comes a whole pause into the chase.
TEST(GunController, ThePauseRunsOnlyWhileTheChaseIsInPlay) {
  engine::Application app;
  Gun g(0.9f, 1);
  g.hero.WaitForStart();
  RunFrames(app, 60 * 20);
  EXPECT_FALSE(g.gun.firing);
  g.hero.StartRun();
  g.hero.HoldRun();
  RunFrames(app, 60 * 5);
  EXPECT_FALSE(g.gun.firing);
  g.hero.ResumeRun();
  RunFrames(app, 50);
  EXPECT_FALSE(g.gun.firing);
  RunFrames(app, 12);
  EXPECT_TRUE(g.gun.firing);
}

}  // namespace
