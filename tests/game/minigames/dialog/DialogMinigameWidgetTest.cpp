/*
 * Runs the dialog view on a fixture that supplies one phrase, and checks when a tap counts, what
 * feedback a choice gives and how the answer timer behaves. The tests start a dialog for stage 1,
 * step simulated time through the line's fade-in and hold to the answers, then press a button or
 * let the time run out. Sounds and haptics are checked straight after that, while `chosen` is read
 * after the reply has gone, because the view reports its answer late. Time scale is global state
 * that the pause test changes, so the fixture puts it back.
 */
#include "game/minigames/dialog/DialogMinigameWidget.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/platform/HapticType.h"
#include "tests/support/DialogFixture.h"

namespace {

using engine::HapticType;
using testing_support::DialogFixture;

struct DialogView : testing::Test {
  DialogFixture dialog{{.phrasesJson = DialogFixture::OnePhrase()}};
  std::vector<std::shared_ptr<DialogMinigame::Answer>> chosen;

  DialogView() {
    dialog.view().OnAnswerSelected.Add([this](auto answer) { chosen.push_back(answer); });
  }
  // The time scale outlives the fixture: the pause test ends with it at 0, and the next test's
  // fades and timers would then stand still.
  ~DialogView() override { engine::Time::SetTimeScale(1); }

  const std::vector<HapticType>& haptics() { return dialog.run().haptics().Played(); }
  // The timer's background serves as the sign that the dialog has passed from the spoken line to
  // the answers.
  bool AnswersShown() { return dialog.view().timerBg->activeSelf(); }
};

TEST_F(DialogView, ATouchWhileTheLineFadesInDoesNothingAndOneDuringItsHoldSkipsToTheAnswers) {
  dialog.minigame().ShowRandomDialogForStage(1);
  EXPECT_TRUE(dialog.Playing("DialogRobberMumble"));
  dialog.Tap();  // the fade-in lasts kFadeSeconds
  EXPECT_FALSE(dialog.view().isSkipable);
  // This completes the fade-in. Had the earlier tap been remembered, the answers would be up by
  // now instead of the line still being held.
  dialog.run().RunSeconds(DialogFixture::kFadeSeconds);
  EXPECT_FALSE(AnswersShown()) << "the tap in the fade-in was ignored";
  EXPECT_TRUE(dialog.view().isSkipable);
  dialog.Tap();
  EXPECT_TRUE(AnswersShown());
  EXPECT_FALSE(dialog.view().isSkipable);
  EXPECT_EQ(dialog.view().answers.size(), 2u);
  EXPECT_TRUE(dialog.answer(0).gameObject().activeSelf());
  EXPECT_TRUE(dialog.answer(1).gameObject().activeSelf());
  EXPECT_FALSE(dialog.answer(2).gameObject().activeSelf()) << "a button without an answer";
}

TEST_F(DialogView, AnAnswerCannotBeTappedBeforeItHasFadedIn) {
  dialog.minigame().ShowRandomDialogForStage(1);
  // The extra 0.05 s lands just after the answers appear, while their own fade-in has barely
  // begun.
  dialog.run().RunSeconds(DialogFixture::kFadeSeconds + DialogFixture::kSpeechSeconds + 0.05f);
  ASSERT_TRUE(AnswersShown());
  dialog.button(0).Press();
  // Long enough for the answers to fade in and for a reply to play out, so an empty `chosen` means
  // that the press was ignored and not just still waiting to be reported.
  dialog.run().RunSeconds(DialogFixture::kFadeSeconds + 1 + DialogFixture::kReplySeconds + 1);
  EXPECT_TRUE(chosen.empty());
  dialog.button(0).Press();
  dialog.RunUntilReplyGone();
  EXPECT_EQ(chosen.size(), 1u);
}

struct FeedbackCase {
  int tapped;
  const char* category;
  HapticType haptic;
  const char* sound;
  const char* otherSound;
};

class DialogTapFeedback : public DialogView, public testing::WithParamInterface<FeedbackCase> {};

TEST_P(DialogTapFeedback, TheBigCategoryGetsTheFullSuccessAndEveryOtherTheShortOne) {
  const FeedbackCase& c = GetParam();
  dialog.minigame().ShowRandomDialogForStage(1);
  dialog.RunUntilAnswersOffered();
  dialog.button(c.tapped).Press();
  // The whole list is compared, so a second haptic on top of the expected one fails too.
  EXPECT_EQ(haptics(), std::vector<HapticType>{c.haptic});
  EXPECT_TRUE(dialog.Playing(c.sound));
  EXPECT_FALSE(dialog.Playing(c.otherSound));
  EXPECT_FALSE(dialog.Playing("DialogMissedChoice"));
  EXPECT_EQ(dialog.view().AnswerTimeLeft(), 0) << "the timer stopped";
  dialog.RunUntilReplyGone();
  ASSERT_EQ(chosen.size(), 1u);
  EXPECT_EQ(chosen[0]->RewardCategory(), c.category);
}

INSTANTIATE_TEST_SUITE_P(Categories, DialogTapFeedback,
                         testing::Values(FeedbackCase{0, "big", HapticType::Success,
                                                      "SuccessDialogFull", "SuccessDialogShort"},
                                         FeedbackCase{1, "small", HapticType::Selection,
                                                      "SuccessDialogShort", "SuccessDialogFull"}));

TEST_F(DialogView, AMissedChoiceTakesARandomAnswerWithTheFailureFeedbackInsteadOfTheTapsOne) {
  std::vector<int> scores;
  dialog.minigame().OnAnswerSelected.Add([&](int score) { scores.push_back(score); });
  const int before = dialog.run().stats().CurrentScore();
  dialog.minigame().ShowRandomDialogForStage(1);
  dialog.RunUntilAnswersOffered();
  dialog.run().RunSeconds(DialogFixture::kAnswerSeconds);
  EXPECT_EQ(haptics(), std::vector<HapticType>{HapticType::Failure});
  EXPECT_TRUE(dialog.Playing("DialogMissedChoice"));
  EXPECT_FALSE(dialog.Playing("SuccessDialogFull"));
  EXPECT_FALSE(dialog.Playing("SuccessDialogShort"));
  ASSERT_NE(dialog.view().SelectedAnswer, nullptr);
  // The pick is random, so the expected score is worked out from the answer that was taken. The
  // popup, the event and the run's score must then all agree with it.
  const int reward = dialog.minigame().GetReward(dialog.view().SelectedAnswer->RewardCategory());
  EXPECT_EQ(dialog.LastPopupText(), "+" + std::to_string(reward));
  dialog.RunUntilReplyGone();
  ASSERT_EQ(chosen.size(), 1u);
  EXPECT_EQ(chosen[0], dialog.view().SelectedAnswer);
  EXPECT_EQ(scores, std::vector<int>{reward});
  EXPECT_EQ(dialog.run().stats().CurrentScore() - before, reward);
  EXPECT_FALSE(dialog.minigame().isActive);
}

TEST_F(DialogView, PauseFreezesTheTimelinesAndTheAnswerTimer) {
  dialog.minigame().ShowRandomDialogForStage(1);
  // A quarter of the way in, the balloon's colour is still changing, so a timeline that kept
  // running would show up as a different colour.
  dialog.run().RunSeconds(DialogFixture::kFadeSeconds * 0.25f);
  engine::Time::SetTimeScale(0);
  const engine::Color balloon = dialog.view().npsPhraseContainer->color;
  dialog.run().RunSeconds(30);
  EXPECT_EQ(dialog.view().npsPhraseContainer->color, balloon);
  EXPECT_FALSE(AnswersShown());
  engine::Time::SetTimeScale(1);
  dialog.RunUntilAnswersOffered();
  ASSERT_TRUE(AnswersShown());
  dialog.run().RunSeconds(0.5f);
  const float left = dialog.view().AnswerTimeLeft();
  EXPECT_GT(left, 0);
  engine::Time::SetTimeScale(0);
  // The second freeze falls in the answer phase: a timer on unscaled time would run down here and
  // give a failure haptic.
  dialog.run().RunSeconds(30);
  EXPECT_EQ(dialog.view().AnswerTimeLeft(), left);
  EXPECT_TRUE(chosen.empty());
  EXPECT_TRUE(haptics().empty());
}

TEST_F(DialogView, TheAnswerTimerGoesOnWhereItStoppedWhenTheHiddenViewIsShownAgain) {
  dialog.minigame().ShowRandomDialogForStage(1);
  dialog.RunUntilAnswersOffered();
  dialog.run().RunSeconds(0.5f);
  const float left = dialog.view().AnswerTimeLeft();
  // The pause screen hides the dialog's group.
  dialog.view().gameObject().SetActive(false);
  dialog.run().RunSeconds(1);
  dialog.view().gameObject().SetActive(true);
  // The frame that shows the view again counts.
  EXPECT_NEAR(dialog.view().AnswerTimeLeft(), left - 1.0f / 60, 1e-4f);
  // The hidden second cost nothing, so the time noted before hiding, plus a small margin, is
  // enough to run the timer out.
  dialog.run().RunSeconds(left + 0.1f);
  EXPECT_EQ(haptics(), std::vector<HapticType>{HapticType::Failure}) << "the choice was missed";
}

}  // namespace
