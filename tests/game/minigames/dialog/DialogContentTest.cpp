// The dialog as the real game scene holds it: the end of the hero's fall from the van opens it on
// the dialog screen, one answer is tapped, the next is left to the timer, and the run goes on.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/resources/ResourcePath.h"
#include "engine/resources/SceneFiles.h"
#include "game/run/hero/VornController.h"
#include "game/flow/VornViewAnimation.h"
#include "game/minigames/dialog/DialogMinigame.h"
#include "tests/support/GameManagerFixture.h"
#include "game/run/track/PatternsSpawner.h"
#include "game/base/ScreenSwitcher.h"

namespace {

struct DialogContentTest : testing::Test {
  testing_support::TempDataDirectory data;
  std::unique_ptr<testing_support::GameManagerFixture> game;

  DialogContentTest() {
    DialogMinigame::DialogMinigame::PhrasesCollection.reset();
    game = std::make_unique<testing_support::GameManagerFixture>(data);
    engine::resources::InstallSceneSource(game->app(), engine::resources::ContentDirectory());
    for (int frame = 0; frame < 10 && !engine::FindObject("Intro"); ++frame) game->app().RunFrame();
    game->app().RunFrame();
  }
  ~DialogContentTest() override {
    game.reset();
    DialogMinigame::DialogMinigame::PhrasesCollection.reset();
  }

  // Runs frames until `done` holds, at most `seconds` of game time; false if it never did.
  template <typename Done>
  bool RunUntil(Done done, float seconds) {
    for (int frame = 0; frame < seconds * 60; ++frame) {
      if (done()) return true;
      game->app().RunFrame();
    }
    return done();
  }
};

TEST_F(DialogContentTest, AFallFromTheVanOpensADialogThatEndsBackInTheRun) {
  auto* minigame = engine::FindObjectOfType<DialogMinigame::DialogMinigame>();
  ASSERT_NE(minigame, nullptr);
  ASSERT_NE(minigame->widget.Get(), nullptr) << "the view inside the screens is found";
  DialogMinigame::DialogMinigameWidget& view = *minigame->widget;
  ASSERT_EQ(minigame->maximumAnswers, 2);
  VornController& hero = *VornController::Instance();
  hero.IsInputWorking = false;
  hero.CanDistanceProgressIncrease = false;

  auto* fall = engine::FindObjectOfType<VornViewAnimation>(true);
  ASSERT_NE(fall, nullptr);
  fall->StopFallFromVanAnim();
  ScreenSwitcher& screens = *ScreenSwitcher::Instance();
  EXPECT_EQ(screens.currentScreen(), &screens._dialog);
  EXPECT_TRUE(minigame->isActive);
  EXPECT_TRUE(view.gameObject().activeInHierarchy());

  // First exchange: tapped through its button once it can be.
  auto answerCanBeTapped = [&] {
    return !view.answers.empty() && view.answersWidgets[0]->btn->IsInteractable();
  };
  ASSERT_TRUE(RunUntil(answerCanBeTapped, 6));
  view.answersWidgets[0]->btn->Press();
  EXPECT_EQ(view.AnswerTimeLeft(), 0);
  ASSERT_TRUE(RunUntil([&] { return minigame->answersCount == 1; }, 6));

  // Second exchange: left to the timer.
  ASSERT_TRUE(RunUntil([&] { return view.AnswerTimeLeft() > 0; }, 6));
  ASSERT_TRUE(RunUntil([&] { return view.AnswerTimeLeft() == 0; }, minigame->playerAnswerTime + 1));
  ASSERT_TRUE(RunUntil([&] { return !minigame->isActive; }, 6));

  EXPECT_EQ(minigame->answersCount, 2);
  EXPECT_EQ(screens.currentScreen(), &screens._gameplay);
  EXPECT_TRUE(hero.IsInputWorking);
  EXPECT_TRUE(hero.CanDistanceProgressIncrease);
  EXPECT_TRUE(PatternsSpawner::Instance()->CanSpawn());
}

}  // namespace
