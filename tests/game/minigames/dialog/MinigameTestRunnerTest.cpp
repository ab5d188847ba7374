/*
 * Presses the space key on a runner component wired to a dialog minigame, and checks that it
 * starts a dialog, leaves a running one alone and logs the result.
 */
#include "game/minigames/dialog/MinigameTestRunner.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "tests/support/DialogFixture.h"

namespace {

using testing_support::DialogFixture;

TEST(MinigameTestRunner, SpaceStartsADialogOfItsStageOnlyWhenNoneIsRunningAndTheResultsAreLogged) {
  DialogFixture dialog({.phrasesJson = DialogFixture::OnePhrase()});
  auto& runner = engine::CreateObject("Runner").AddComponent<DialogMinigame::MinigameTestRunner>();
  runner.minigame = &dialog.minigame();
  runner.stage = 2;
  // This frame passes before the log capture opens, so nothing logged in it enters the counts
  // below.
  dialog.run().RunFrame();
  engine::LogCapture log;

  dialog.run().PressKey("space");
  EXPECT_TRUE(dialog.minigame().isActive);
  EXPECT_EQ(dialog.minigame().selectedCollection,
            DialogMinigame::DialogMinigame::PhrasesCollection->at(0))
      << "stage 2 has no group of its own";
  dialog.RunUntilAnswersOffered();
  dialog.run().PressKey("space");
  // Both presses log this line, so a count of 2 proves that the second press reached the runner
  // and was turned down there.
  EXPECT_EQ(log.Count("space, lets set it active"), 2);
  EXPECT_EQ(dialog.minigame().answersCount, 0) << "the running dialog goes on undisturbed";
  EXPECT_TRUE(dialog.view().AnswerTimeLeft() > 0);

  dialog.button(0).Press();
  dialog.RunUntilReplyGone();
  EXPECT_TRUE(log.Contains("Recived score 300"));
  EXPECT_TRUE(log.Contains("Finish dialog"));
  EXPECT_FALSE(dialog.minigame().isActive);
}

}  // namespace
