// The fight as the real game scene holds it: a run reaches the loop's distance, the real fight
// cutscene plays and opens the fight, and alternating taps win it while no taps lose the run.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/World.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/platform/Prefs.h"
#include "engine/resources/ResourcePath.h"
#include "engine/resources/SceneFiles.h"
#include "engine/ui/Button.h"
#include "game/base/GameResources.h"
#include "game/base/Settings.h"
#include "game/run/hero/VornController.h"
#include "game/minigames/fight/Minigame.h"
#include "game/flow/EndGameScreen.h"
#include "tests/support/GameManagerFixture.h"
#include "game/run/track/Level.h"
#include "game/flow/IntroScreen.h"
#include "game/base/ScreenSwitcher.h"

namespace {

// `game` is a pointer because the game may start only after the constructor has prepared the
// preferences; ReachTheFight creates it. `data` is declared first and so outlives the game that
// uses it.
struct FightContentTest : testing::Test {
  testing_support::TempDataDirectory data;
  std::unique_ptr<testing_support::GameManagerFixture> game;
  std::vector<bool> results;

  FightContentTest() {
    engine::Prefs::Reset();
    engine::Prefs::SetString("Tutorial", "WasShown");
  }
  ~FightContentTest() override {
    // The game goes first, so that its teardown can't write to the statics and preferences after
    // they are reset. Those outlive a test, and the next one expects to start in the menu with no
    // fight on.
    game.reset();
    IntroScreen::IsMenu = true;
    Minigame::IsMinigame = false;
    engine::Prefs::Reset();
  }

  engine::Application& app() { return game->app(); }
  Minigame& fight() { return *engine::FindObjectOfType<Minigame>(); }
  // Looks at the group's own active flag, not its parents', and gives false for a group that isn't
  // there.
  bool Shown(const char* group) {
    engine::Transform* object = engine::FindObject("Screens")->transform().Find(group);
    return object && object->gameObject().activeSelf();
  }

  // Starts the game on a short loop and plays until the fight's intro has ended.
  void ReachTheFight() {
    game = std::make_unique<testing_support::GameManagerFixture>(data);
    engine::resources::InstallSceneSource(app(), engine::resources::ContentDirectory());
    GameResources::GetSettings().RunDistance = 10;
    // The scene needs some frames to come up. The loop stops as soon as it is there and gives up
    // after 10, so a failed load ends in the assertion below.
    for (int frame = 0; frame < 10 && !engine::FindObject("Screens"); ++frame) app().RunFrame();
    ASSERT_NE(engine::FindObject("Screens"), nullptr);
    app().RunFrame();
    engine::FindObject("Screens")
        ->transform()
        .Find("Menu/PlayButton")
        ->gameObject()
        .GetComponent<engine::Button>()
        ->Press();
    bool sawCutscene = false;
    // The limit of 1200 frames is 20 s at 60 frames a second, which has to cover the short run and
    // the cutscene.
    for (int frame = 0; frame < 1200 && !fight()._hasCutsceneFinished; ++frame) {
      app().RunFrame();
      // Latched, because the cutscene is looked for while it plays and the check comes after the
      // loop.
      sawCutscene = sawCutscene || (Shown("Intro") && engine::FindObject("Cutscene"));
    }
    ASSERT_TRUE(fight()._hasCutsceneFinished);
    EXPECT_TRUE(sawCutscene);
    EXPECT_TRUE(Minigame::IsMinigame);
    EXPECT_TRUE(Shown("Minigame"));
    fight().OnMinigameFinished.Add([this](bool win) { results.push_back(win); });
  }
  void RunFrames(int frames) {
    for (int frame = 0; frame < frames; ++frame) app().RunFrame();
  }
  // The touch is held for 3 frames and followed by 3 without it, so successive taps arrive as
  // separate touches. A fraction below 0.5 hits the left half, one above it the right.
  void Tap(float xFraction) {
    auto& backend = dynamic_cast<engine::HeadlessBackend&>(app().backend());
    const engine::Vec2 at{backend.ScreenSize().x * xFraction, backend.ScreenSize().y * 0.4f};
    backend.Next([at](engine::Application&, engine::InputTracker& in) { in.TouchBegan(0, at); });
    RunFrames(3);
    backend.Next([at](engine::Application&, engine::InputTracker& in) { in.TouchEnded(0, at); });
    RunFrames(3);
  }
};

TEST_F(FightContentTest, AlternatingTapsWinTheFightAndTheHeroFallsBackToTheRoad) {
  ReachTheFight();
  // Even taps go left and odd ones right, which keeps the chain going; the cap of 100 stops a
  // fight that can't be won from looping for ever.
  for (int tap = 0; tap < 100 && !fight()._isEnd; ++tap) Tap(tap % 2 ? 0.75f : 0.25f);
  ASSERT_TRUE(fight()._isVictory);
  RunFrames(200);
  EXPECT_EQ(results, std::vector<bool>{true});
  EXPECT_EQ(Level::Instance()->CurrentLevel(), 1);
  EXPECT_FALSE(EndGameScreen::Instance()->hasGameFinished());
  EXPECT_EQ(VornController::Instance()->CurrentLoop.State(), 1);
  EXPECT_TRUE(Shown("Dialog")) << "the fall from the van has ended";
}

TEST_F(FightContentTest, NotTappingLosesTheFightAndEndsTheRunOnTheResultScreen) {
  ReachTheFight();
  const int seconds = fight().selectedRobber->GetTimeOnLevel(0);
  // The 3 s on top of the robber's time leave room for the end sequence: with 10 s on the clock
  // this runs 780 frames.
  RunFrames((seconds + 3) * 60);
  EXPECT_EQ(results, std::vector<bool>{false});
  EXPECT_TRUE(EndGameScreen::Instance()->hasGameFinished());
  EXPECT_TRUE(Shown("Result"));
  EXPECT_FALSE(fight().View->activeSelf());
}

TEST_F(FightContentTest, AnEndOfRunScreenThatIsGoneNoLongerHearsTheFight) {
  ReachTheFight();
  engine::Destroy(*EndGameScreen::Instance());
  // Lets the destruction take effect before the fight ends. The test's own handler must still be
  // called, while the destroyed screen's must not.
  RunFrames(1);
  fight().StopEndAnimation();  // a defeat
  EXPECT_EQ(results, std::vector<bool>{false});
  EXPECT_FALSE(Shown("Result"));
}

}  // namespace
