// The intro as the real game scene holds it: the scene opens on the logos over the menu, and the
// play button leads into the run through the intro cutscene, with the tutorial on a first launch.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/platform/Prefs.h"
#include "engine/resources/ResourcePath.h"
#include "engine/resources/SceneFiles.h"
#include "engine/sdl/SdlFonts.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMeasure.h"
#include "game/run/hero/VornController.h"
#include "tests/support/GameManagerFixture.h"
#include "game/base/AudioManager.h"
#include "game/screens/menus/BeginningLogos.h"
#include "game/flow/IntroScreen.h"
#include "game/screens/tutorial/Tutorial.h"
#include "game/base/TutorialInputDevice.h"

namespace {

// data is declared before game, so the directory exists before any launch and outlives the game
// that uses it. game stays null until Launch(), which lets a test change the stored prefs first.
struct IntroContentTest : testing::Test {
  testing_support::TempDataDirectory data;
  std::unique_ptr<testing_support::GameManagerFixture> game;

  // With the prefs emptied, a test starts as a first launch unless it stores the tutorial's mark
  // before calling Launch().
  IntroContentTest() { engine::Prefs::Reset(); }
  ~IntroContentTest() override {
    // The game is destroyed before the statics and prefs are put back, so nothing it does while
    // closing can leak into the next test.
    game.reset();
    IntroScreen::IsMenu = true;
    BeginningLogos::_isLogosAnimationFinished = false;
    engine::Prefs::Reset();
  }

  // Starts the game; its manager loads the real game scene.
  void Launch() {
    game = std::make_unique<testing_support::GameManagerFixture>(data);
    engine::resources::InstallSceneSource(game->app(), engine::resources::ContentDirectory());
    // Loading may take several frames: the loop stops as soon as "Intro" exists and gives up after
    // ten, where the assertion below reports it.
    for (int frame = 0; frame < 10 && !engine::FindObject("Intro"); ++frame) game->app().RunFrame();
    ASSERT_NE(engine::FindObject("Intro"), nullptr);
    game->app().RunFrame();
  }
  void PressPlay() {
    // The path is looked up below the "Screens" object, so the scene must already be loaded: call
    // Launch() first.
    engine::Transform* play = engine::FindObject("Screens")->transform().Find("Menu/PlayButton");
    ASSERT_NE(play, nullptr);
    // Press() is called on the component directly and not through a tap, so this check is what
    // shows that a player could reach the button. It covers the parents too, since a hidden Menu
    // would hide it.
    ASSERT_TRUE(play->gameObject().activeInHierarchy());
    play->gameObject().GetComponent<engine::Button>()->Press();
    game->app().RunFrame();
  }
  // Reads the object's own flag and ignores its parents. A path that does not exist counts as not
  // shown, so an EXPECT_FALSE on a misspelt path would pass.
  bool Shown(const char* path) {
    engine::Transform* object = engine::FindObject("Screens")->transform().Find(path);
    return object && object->gameObject().activeSelf();
  }
  bool Playing(const char* sound) {
    return AudioManager::Instance()->SoundSource(sound)->isPlaying();
  }
  // The intro cutscene runs on real time, through the tutorial's pause too.
  bool RunUntilTheIntroEnds() { return game->RunWhileShown("IntroCutscene"); }
};

TEST_F(IntroContentTest, TheSceneOpensOnTheLogosOverTheMenuAndTheyGoOnceTheyHavePlayed) {
  Launch();
  EXPECT_TRUE(Shown("Menu"));
  EXPECT_FALSE(Shown("Hud"));
  EXPECT_TRUE(Playing("MenuTheme"));
  EXPECT_EQ(VornController::Instance()->SpeedMultiplyer, 0);
  EXPECT_NE(engine::FindObject("Logos"), nullptr);
  // 180 frames, which is three seconds at 60 frames a second, must be enough for the logos to play
  // and be removed.
  for (int frame = 0; frame < 3 * 60; ++frame) game->app().RunFrame();
  EXPECT_EQ(engine::FindObject("Logos"), nullptr);
  EXPECT_TRUE(Shown("Menu"));
}

TEST_F(IntroContentTest, PlayOnAFirstLaunchShowsTheTutorialsFirstStageOverTheIntroThenTheRun) {
  Launch();
  PressPlay();
  EXPECT_NE(engine::FindObject("IntroCutscene"), nullptr);
  EXPECT_EQ(VornController::Instance()->SpeedMultiplyer, 0) << "the hero waits for the intro";
  EXPECT_TRUE(Playing("MenuTheme"));
  ASSERT_TRUE(RunUntilTheIntroEnds());
  EXPECT_TRUE(Shown("Hud"));
  EXPECT_FALSE(Shown("Menu"));
  EXPECT_TRUE(Playing("MainTheme"));
  EXPECT_FALSE(Playing("MenuTheme"));
  EXPECT_FALSE(IntroScreen::IsMenu);
  EXPECT_EQ(VornController::Instance()->SpeedMultiplyer, 1);
  engine::GameObject* tutorial = engine::FindObject("Tutorial");
  ASSERT_NE(tutorial, nullptr);
  EXPECT_EQ(tutorial->GetComponent<Tutorial>()->stage(), 1);
  // The first stage holds the game at time scale 0 until it is tapped away, even though the
  // cutscene has already ended.
  EXPECT_EQ(engine::Time::timeScale(), 0);
  // stage() already reads 1 while the label shows the text at index 0, so the counter runs one
  // ahead of the index.
  EXPECT_EQ(
      tutorial->transform().Find("Callout/Label")->gameObject().GetComponent<engine::Text>()->text,
      tutorial->GetComponent<Tutorial>()->StageText(0));
}

// The van fires from the start of the run: a new player who taps the first stage away and then
// only watches must still be in the chase twenty seconds later.
TEST_F(IntroContentTest, AFirstRunSurvivesTheVansFireThroughTheTutorial) {
  Launch();
  PressPlay();
  // The tutorial is there as soon as play was pressed, while the cutscene is still on, so the tap
  // comes before the run begins.
  engine::Transform* tap = engine::FindObject("Tutorial")->transform().Find("TapToContinue");
  ASSERT_NE(tap, nullptr);
  tap->gameObject().GetComponent<engine::Button>()->Press();
  for (int frame = 0; frame < 20 * 60; ++frame) game->app().RunFrame();
  EXPECT_FALSE(IntroScreen::IsMenu) << "the run ended";
  // Progress at 0 would mean the van got away, and lost coins can end a run as well, so both are
  // checked besides the menu flag.
  EXPECT_GT(VornController::Instance()->Progress.State(), 0);
  EXPECT_EQ(VornController::Instance()->LostMoney.State(), 0);
}

// Balloon texts are not wrapped: each stage's text, for either device, must fit the balloon's
// label as the game's own font draws it.
TEST_F(IntroContentTest, EveryStageTextFitsItsBalloonInTheGameFont) {
  ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
  // The small surface only gives the software renderer a target: the test measures text and looks
  // at no pixels.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  ASSERT_NE(renderer, nullptr) << SDL_GetError();
  {
    // The inner block ends the life of the fonts before the renderer is destroyed and SDL_ttf is
    // shut down, both of which they depend on.
    engine::SdlFonts fonts(renderer, engine::resources::ContentDirectory(), "DejaVuSans");
    Launch();
    PressPlay();
    auto* tutorial = engine::FindObject("Tutorial")->GetComponent<Tutorial>();
    engine::GameObject& label = tutorial->transform().Find("Callout/Label")->gameObject();
    const engine::Rect box = label.GetComponent<engine::RectTransform>()->rect();
    const float fontSize = label.GetComponent<engine::Text>()->fontSize;
    // The order matters: the tutorial starts out on keys and mouse, and a single touch then moves
    // it to the touch texts.
    for (const InputDevice device : {InputDevice::KeysAndMouse, InputDevice::Touch}) {
      if (device == InputDevice::Touch) {
        dynamic_cast<engine::HeadlessBackend&>(game->app().backend())
            .Next([](engine::Application&, engine::InputTracker& input) {
              input.TouchBegan(1, {640, 360});
            });
        // The queued touch reaches the game only when a frame runs.
        game->app().RunFrame();
      }
      // Without this check a missed switch would measure the same texts twice and still pass.
      ASSERT_EQ(tutorial->device(), device);
      for (size_t stage = 0; stage < tutorial->_texts.size(); ++stage) {
        const std::string text = tutorial->StageText(stage);
        const engine::Vec2 size =
            engine::MeasureText(text, fontSize, label.GetComponent<engine::Text>()->font);
        EXPECT_LE(size.x, box.width) << text;
        EXPECT_LE(size.y, box.height) << text;
      }
    }
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
  TTF_Quit();
}

TEST_F(IntroContentTest, PlayForAReturningPlayerGoesThroughTheIntroIntoTheRunningChase) {
  // This must come after the constructor's reset and before Launch(), so that the game already
  // finds the mark when it starts.
  engine::Prefs::SetString("Tutorial", "WasShown");
  Launch();
  PressPlay();
  ASSERT_TRUE(RunUntilTheIntroEnds());
  EXPECT_EQ(engine::FindObject("Tutorial"), nullptr);
  EXPECT_EQ(engine::Time::timeScale(), 1);
  for (int frame = 0; frame < 60; ++frame) game->app().RunFrame();
  EXPECT_GT(VornController::Instance()->DistanceProgress.State(), 0);
}

}  // namespace
