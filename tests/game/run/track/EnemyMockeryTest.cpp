/*
 * Checks when the speech balloon is visible: with the hero's Progress strictly below 0.1, while
 * his run is in play, and not after the component is disabled or destroyed. Each test creates the
 * Application, builds the fixture and runs a frame so that the component starts. A change of
 * Progress is expected to act at once, while a change of the run's phase is checked one frame
 * later.
 */
#include "game/run/track/EnemyMockery.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "tests/support/TrackFixture.h"

namespace {

struct Mockery {
  VornController& hero = testing_support::AddIdleHero();
  engine::GameObject& balloon = engine::CreateObject("Balloon");
  EnemyMockery& mockery = engine::CreateObject("Van").AddComponent<EnemyMockery>();

  // Assigned before the first frame, so the component already has its balloon when it starts.
  Mockery() { mockery.SpeechBalloon = &balloon; }
};

TEST(EnemyMockery, ShowsTheBalloonOnlyBelowATenthOfProgress) {
  engine::Application app;
  Mockery m;
  m.hero.Progress.SetState(0.05f);
  app.RunFrame();
  EXPECT_TRUE(m.balloon.activeSelf()) << "set up from the current value";
  const struct {
    float progress;
    bool shown;
  } cases[] = {{0.1f, false}, {0.0999f, true}, {0.5f, false}, {0.001f, true}};
  // No frame runs between the change and the check, so the balloon has to follow inside SetState.
  // The bound is exclusive: 0.1 hides it and 0.0999 shows it.
  for (const auto& c : cases) {
    m.hero.Progress.SetState(c.progress);
    EXPECT_EQ(m.balloon.activeSelf(), c.shown) << "progress " << c.progress;
  }
}

// The balloon belongs to the chase: not behind the menu, over the fight and the dialog, or after
// the run's end, whatever the distance the chase stopped at.
TEST(EnemyMockery, TheBalloonShowsOnlyWhileTheChaseIsInPlay) {
  engine::Application app;
  Mockery m;
  m.hero.Progress.SetState(0.05f);
  app.RunFrame();
  ASSERT_TRUE(m.balloon.activeSelf());
  m.hero.HoldRun();
  app.RunFrame();
  EXPECT_FALSE(m.balloon.activeSelf()) << "the fight's cutscene";
  m.hero.ResumeRun();
  app.RunFrame();
  EXPECT_TRUE(m.balloon.activeSelf()) << "the chase goes on";
  m.hero.StopRun();
  app.RunFrame();
  EXPECT_FALSE(m.balloon.activeSelf()) << "the run is over";
}

TEST(EnemyMockery, DisablingHidesTheBalloon) {
  engine::Application app;
  Mockery m;
  m.hero.Progress.SetState(0.01f);
  app.RunFrame();
  m.mockery.SetEnabled(false);
  EXPECT_FALSE(m.balloon.activeSelf());
}

TEST(EnemyMockery, StopsListeningWhenDestroyed) {
  engine::Application app;
  Mockery m;
  app.RunFrame();
  engine::Destroy(m.mockery.gameObject());
  app.RunFrame();
  m.hero.Progress.SetState(0.01f);  // would reach a destroyed component
  EXPECT_FALSE(m.balloon.activeSelf());
}

}  // namespace
