/*
 * Checks that the opening logos play at most once per session. The rule rests on a static flag
 * that is set when the animation ends, when the settings switch the logos off, or when the player
 * presses something; a load that finds it set hides its logos at once. The tests build a dormant
 * logo object and wake it, which stands for one load of the scene.
 */
#include "game/screens/menus/BeginningLogos.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/animation/Animator.h"
#include "engine/core/World.h"
#include "tests/support/RunFixture.h"

namespace {

// The flag is static and outlives a test, so it is cleared before and after each one; otherwise
// the result would depend on which tests ran earlier in the same process.
struct BeginningLogosTest : testing::Test {
  testing_support::RunFixture run;
  BeginningLogosTest() { BeginningLogos::_isLogosAnimationFinished = false; }
  ~BeginningLogosTest() override { BeginningLogos::_isLogosAnimationFinished = false; }

  // The logo object of one load of the game scene: its animator waits, disabled.
  engine::GameObject& LoadLogos() {
    // Dormant until its parts are complete, so the animator is already disabled when
    // BeginningLogos starts. An enabled animator afterwards was thus switched on by that
    // component.
    engine::GameObject& object = run.app().scenes().active().CreateDormant("Logos");
    object.AddComponent<engine::Animator>().SetEnabled(false);
    object.AddComponent<BeginningLogos>();
    object.Wake();
    return object;
  }
};

TEST_F(BeginningLogosTest, TheLogosPlayOnceThenEveryLaterLoadHidesThemAtOnce) {
  run.settings().IsLogosActive = true;
  engine::GameObject& first = LoadLogos();
  EXPECT_TRUE(first.activeSelf());
  EXPECT_TRUE(first.GetComponent<engine::Animator>()->enabled());
  first.GetComponent<BeginningLogos>()->FinishAnimation();  // the end of the animation
  EXPECT_FALSE(first.activeSelf());
  // The flag is left as FinishAnimation set it, which is what makes this a later load of the same
  // session.
  engine::GameObject& later = LoadLogos();
  EXPECT_FALSE(later.activeSelf());
  EXPECT_FALSE(later.GetComponent<engine::Animator>()->enabled());
}

TEST_F(BeginningLogosTest, LogosSwitchedOffInTheSettingsAreSkippedOnTheFirstLoad) {
  run.settings().IsLogosActive = false;
  // Waking is enough to hide them, and the flag is set although nothing was played.
  EXPECT_FALSE(LoadLogos().activeSelf());
  EXPECT_TRUE(BeginningLogos::_isLogosAnimationFinished);
}

// A player who has seen them skips them: a key, a click or a touch hides them in that frame.
TEST_F(BeginningLogosTest, AKeyAClickOrATouchSkipsTheLogos) {
  run.settings().IsLogosActive = true;
  // The inputs are not released between the rounds, yet the next logos must stay up for their
  // first frame, so a press from an earlier round must not count.
  const std::function<void()> inputs[] = {
      [&] { run.KeyDown("escape"); },
      [&] { run.app().inputTracker().PointerDown(run.Pixel(0.5f, 0.5f)); },
      [&] { run.TouchBegan(1, run.Pixel(0.5f, 0.5f)); }};
  for (const auto& input : inputs) {
    // Cleared for each round, since the round before has set it and the new logos would be hidden
    // on waking.
    BeginningLogos::_isLogosAnimationFinished = false;
    engine::GameObject& logos = LoadLogos();
    run.RunFrame();
    ASSERT_TRUE(logos.activeSelf()) << "the logos play while nothing is pressed";
    input();
    run.RunFrame();
    EXPECT_FALSE(logos.activeSelf());
    EXPECT_TRUE(BeginningLogos::_isLogosAnimationFinished) << "and stay skipped for the session";
  }
}

}  // namespace
