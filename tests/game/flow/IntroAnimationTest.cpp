/*
 * Checks how the intro hands over to the run, with the cutscene switched off and on. Each test
 * chooses the setting first and then starts the cutscene, which adds the animation to the intro's
 * view and runs a frame. After that the animation's methods are called by hand, and the visible
 * group, the music and the hero are examined.
 */
#include "game/flow/IntroAnimation.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "tests/support/IntroFixture.h"

namespace {

struct IntroAnimationTest : testing::Test {
  testing_support::IntroFixture scene;
  engine::GameObject& switched = engine::CreateObject("RealHero");
  // Null until StartCutscene has run.
  IntroAnimation* animation = nullptr;

  // The cutscene starts playing as the intro starts.
  void StartCutscene() {
    engine::GameObject& view = *scene.intro()._introCutsceneView;
    animation = &view.AddComponent<IntroAnimation>();
    // Assigned before the frame, because the animation hides these objects once it starts.
    animation->_switchingObjects = {&switched};
    scene.run().RunFrame();
  }
};

TEST_F(IntroAnimationTest, WithTheCutsceneOffTheIntroGoesStraightIntoTheRun) {
  scene.run().settings().IsIntroCutsceneActive = false;
  StartCutscene();
  EXPECT_FALSE(switched.activeSelf()) << "hidden while the intro plays";
  animation->TrySkipIntro();
  EXPECT_TRUE(switched.activeSelf());
  EXPECT_EQ(scene.shownGroups(), "Gameplay");
  EXPECT_TRUE(scene.sound("MainTheme").isPlaying());
  EXPECT_FALSE(scene.sound("MenuTheme").isPlaying());
  EXPECT_EQ(scene.hero().SpeedMultiplyer, 1);
  EXPECT_FALSE(IntroScreen::IsMenu);
}

TEST_F(IntroAnimationTest, WithTheCutsceneOnTheSkipWaitsForTheAnimationsEnd) {
  scene.run().settings().IsIntroCutsceneActive = true;
  StartCutscene();
  animation->TrySkipIntro();
  // The skip request changes nothing yet: the hero stays hidden and the menu stays up until
  // FinishIntro.
  EXPECT_FALSE(switched.activeSelf());
  EXPECT_EQ(scene.shownGroups(), "Menu");
  EXPECT_TRUE(IntroScreen::IsMenu);
  animation->StopMenuTheme();
  animation->FinishIntro();
  EXPECT_TRUE(switched.activeSelf());
  EXPECT_EQ(scene.shownGroups(), "Gameplay");
  EXPECT_TRUE(scene.sound("MainTheme").isPlaying());
  EXPECT_FALSE(scene.sound("MenuTheme").isPlaying());
}

}  // namespace
