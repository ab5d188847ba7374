// The intro as the real game scene holds it: the scene opens on the menu, and the play button
// leads into the run through the intro, with the tutorial on a first launch.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/Prefs.h"
#include "engine/resources/ResourcePath.h"
#include "engine/resources/SceneFiles.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/VornController.h"
#include "tests/support/GameManagerFixture.h"
#include "ui/AudioManager.h"
#include "ui/BeginningLogos.h"
#include "ui/IntroScreen.h"
#include "ui/Tutorial.h"

namespace {

// Runs the real scene once per test. `data` is declared before `game`, which is built on it, so
// the directory is also destroyed later.
struct IntroContentTest : testing::Test {
  testing_support::TempDataDirectory data;
  std::unique_ptr<testing_support::GameManagerFixture> game;

  // Empty preferences make each test a first launch unless it sets something before calling
  // Launch.
  IntroContentTest() { engine::Prefs::Reset(); }
  ~IntroContentTest() override {
    // The game goes first, so whatever its teardown writes to the flags or preferences is
    // overwritten by the resets below.
    game.reset();
    // These flags are static and outlive the scene. Pressing play leaves IsMenu false, which would
    // carry over into the next test in the same process.
    IntroScreen::IsMenu = true;
    BeginningLogos::_isLogosAnimationFinished = false;
    engine::Prefs::Reset();
  }

  // Starts the game; its manager loads the real game scene.
  void Launch() {
    game = std::make_unique<testing_support::GameManagerFixture>(data);
    engine::resources::InstallSceneSource(game->app(), engine::resources::ContentDirectory());
    // Loading may take several frames: stop as soon as the intro exists, and give up after 10.
    for (int frame = 0; frame < 10 && !engine::FindObject("Intro"); ++frame) game->app().RunFrame();
    ASSERT_NE(engine::FindObject("Intro"), nullptr);
    game->app().RunFrame();
  }
  // Calls the button directly, then runs one frame so that the effects can show. A failed ASSERT
  // returns from this helper only, and the test body goes on.
  void PressPlay() {
    engine::Transform* play = engine::FindObject("Screens")->transform().Find("Menu/PlayButton");
    ASSERT_NE(play, nullptr);
    ASSERT_TRUE(play->gameObject().activeInHierarchy());
    play->gameObject().GetComponent<engine::Button>()->Press();
    game->app().RunFrame();
  }
  // A missing object counts as not shown. Only the object's own flag is read, so an inactive
  // parent goes unnoticed.
  bool Shown(const char* path) {
    engine::Transform* object = engine::FindObject("Screens")->transform().Find(path);
    return object && object->gameObject().activeSelf();
  }
  bool Playing(const char* sound) {
    return AudioManager::Instance()->SoundSource(sound)->isPlaying();
  }
};

TEST_F(IntroContentTest, TheSceneOpensOnTheMenuWithItsMusicAndTheLogosSkipped) {
  Launch();
  EXPECT_TRUE(Shown("Menu"));
  EXPECT_FALSE(Shown("Hud"));
  EXPECT_TRUE(Playing("MenuTheme"));
  EXPECT_EQ(VornController::Instance()->SpeedMultiplyer, 0);
  EXPECT_EQ(engine::FindObject("Logos"), nullptr) << "logos are off in the settings";
}

TEST_F(IntroContentTest, PlayOnAFirstLaunchStartsTheRunUnderTheTutorialsFirstStage) {
  Launch();
  PressPlay();
  EXPECT_TRUE(Shown("Hud"));
  EXPECT_FALSE(Shown("Menu"));
  EXPECT_TRUE(Playing("MainTheme"));
  EXPECT_FALSE(Playing("MenuTheme"));
  EXPECT_FALSE(IntroScreen::IsMenu);
  EXPECT_EQ(VornController::Instance()->SpeedMultiplyer, 1);
  engine::GameObject* tutorial = engine::FindObject("Tutorial");
  ASSERT_NE(tutorial, nullptr);
  // NextStage raises the counter after showing a text, so 1 means that `_texts[0]` is on the
  // screen, with time frozen.
  EXPECT_EQ(tutorial->GetComponent<Tutorial>()->stage(), 1);
  EXPECT_EQ(engine::Time::timeScale(), 0);
  EXPECT_EQ(
      tutorial->transform().Find("Callout/Label")->gameObject().GetComponent<engine::Text>()->text,
      tutorial->GetComponent<Tutorial>()->_texts[0]);
  EXPECT_EQ(engine::FindObject("IntroCutscene"), nullptr) << "the run has begun";
}

TEST_F(IntroContentTest, PlayForAReturningPlayerGoesStraightIntoTheRunningChase) {
  // Must come after the constructor's reset and before Launch, because TutorialSetter reads it to
  // decide whether to begin.
  engine::Prefs::SetString("Tutorial", "WasShown");
  Launch();
  PressPlay();
  EXPECT_EQ(engine::FindObject("Tutorial"), nullptr);
  EXPECT_EQ(engine::Time::timeScale(), 1);
  // An updating tutorial would set the distance back to 0 every frame, so progress here also shows
  // that none is running.
  for (int frame = 0; frame < 60; ++frame) game->app().RunFrame();
  EXPECT_GT(VornController::Instance()->DistanceProgress.State(), 0);
}

}  // namespace
