/*
 * Plays one exchange at a time as a chain of timed steps. ShowNpcPhrase shows the robber's line,
 * NpcPhraseEnd puts up the answers and starts the countdown, and a click or the timeout leads to
 * HideUnusedAnswers, which leaves the chosen answer standing as the reply. PlayerPhraseEnd then
 * fades the reply and reports the answer to the controller, which may call ShowNpcPhrase again.
 * CurrentSequence and CurrentSequenceCallback hold the running wait and the step after it, so that
 * OnUpdate can cut the wait short.
 */
#include "game/minigames/dialog/DialogMinigameWidget.h"

#include <algorithm>
#include <utility>

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/meta/Type.h"
#include "engine/platform/Haptics.h"
#include "engine/tween/Tween.h"
#include "game/minigames/dialog/DialogMinigame.h"
#include "game/base/AudioManager.h"
#include "game/base/Popup.h"

namespace DialogMinigame {
void DialogMinigameWidget::Initialize(const DialogMinigameConfig& settings) {
  for (size_t i = 0; i < answersWidgets.size(); ++i) {
    DialogAnswerWidget* answer = answersWidgets[i].Get();
    // An empty slot is skipped without shifting the rest: a button's index stays its place in
    // answersWidgets, which is also the place of its answer in `answers`.
    if (!answer) continue;
    answer->Initialize(static_cast<int>(i), settings);
    // Clearing first keeps a repeated Initialize from handling one click twice.
    answer->OnAnswerSelected.Clear();
    answer->OnAnswerSelected.Add([this](int index) { PlayerAnswerHandler(index); });
  }
  textColor = settings.textColor;
  calloutColor = settings.calloutColor;
  textColorTransparent = Transparent(textColor);
  calloutColorTransparent = Transparent(calloutColor);
  config = settings;
}

void DialogMinigameWidget::ShowNpcPhrase(std::shared_ptr<Phrase> phrase) {
  AudioManager::Instance()->Play("DialogRobberMumble");
  npsPhraseText->text = phrase->NpcText;
  npsPhraseContainer->gameObject().SetActive(true);
  npsPhraseText->color = textColorTransparent;
  npsPhraseContainer->color = calloutColorTransparent;
  currentPhrase = std::move(phrase);
  // The same step that ends the sequence below, stored so that a skip can run it early.
  CurrentSequenceCallback = [this] { NpcPhraseEnd(); };
  const float half = config.npcSpeechFadeTime * 0.5f;
  CurrentSequence = engine::Sequence::Create();
  // With a fade of 0.4 and a speech time of 4, the line is fully shown and skippable after 0.4
  // seconds and ends by itself after 4.4. Skipping waits for the fade, so the balloon is never
  // left half transparent.
  CurrentSequence.Append(engine::Tween::Color(*npsPhraseContainer, calloutColor, half))
      .Append(engine::Tween::Color(*npsPhraseText, textColor, half))
      .AppendCallback([this] { isSkipable = true; })
      .AppendInterval(config.npcSpeechTime)
      .AppendCallback([this] { NpcPhraseEnd(); })
      .SetTarget(gameObject());
}

bool DialogMinigameWidget::SkipRequested() const {
  return engine::Input::touchCount() > 0 || engine::Input::GetMouseButtonUp(0);
}

void DialogMinigameWidget::OnUpdate() {
  if (!isSkipable || !SkipRequested()) return;
  // Killed before the step runs, so the sequence does not reach its own closing callback and run
  // the step a second time.
  CurrentSequence.Kill(false);
  // Both members are emptied before the call, because the step may lead straight to the next
  // phrase, which fills them again; clearing them afterwards would wipe the new values.
  std::function<void()> callback = std::exchange(CurrentSequenceCallback, nullptr);
  CurrentSequence = engine::Sequence();
  if (callback) callback();
}

void DialogMinigameWidget::NpcPhraseEnd() {
  isSkipable = false;
  timerBg->SetActive(true);
  timerIndicator->SetActive(true);
  // Buttons left from the last phrase are switched off first; Show brings back only those needed,
  // so a phrase with two answers leaves a third button hidden.
  for (engine::Transform* child : answersContainer->transform().children())
    child->gameObject().SetActive(false);
  // Comes after the loop, which would switch the anchor off if it sits in the same container.
  if (npcPhraseAnchor) npcPhraseAnchor->SetActive(true);
  answers.clear();
  for (size_t i = 0; i < currentPhrase->Answers.size() && i < answersWidgets.size(); ++i) {
    answers.push_back(currentPhrase->Answers[i]);
    answersWidgets[i]->Show(currentPhrase->Answers[i]->Text());
  }
  BeginAnswerTimer();
}

void DialogMinigameWidget::BeginAnswerTimer() {
  StopAnswerTimer();
  // The remaining time is a member, not a local of the routine, so OnEnable can start a new
  // routine that goes on from it: with 4 of 10 seconds left, the bar continues from about 0.4.
  _answerTimeLeft = config.playerAnswerTime;
  _answerTimerRunning = true;
  _answerTimer = StartRoutine(AnswerTimer());
}

void DialogMinigameWidget::StopAnswerTimer() {
  if (_answerTimerRunning) StopRoutine(_answerTimer);
  _answerTimerRunning = false;
}

void DialogMinigameWidget::OnEnable() {
  if (_answerTimerRunning) _answerTimer = StartRoutine(AnswerTimer());
}

void DialogMinigameWidget::SetTimerScale(float fraction) {
  engine::Transform& bar = timerIndicator->transform();
  engine::Vec3 scale = bar.localScale();
  scale.x = fraction;
  bar.SetLocalScale(scale);
}

engine::Routine DialogMinigameWidget::AnswerTimer() {
  while (_answerTimeLeft > 0) {
    _answerTimeLeft -= engine::Time::deltaTime();
    // The last frame usually overshoots zero; the clamp keeps the bar from flipping to a negative
    // width. A time limit of 0 never enters the loop, so it is never a divisor.
    SetTimerScale(std::max(_answerTimeLeft, 0.0f) / config.playerAnswerTime);
    co_await engine::NextFrame();
  }
  // Cleared before the pick, so neither OnEnable nor StopAnswerTimer treats the finished countdown
  // as still running.
  _answerTimerRunning = false;
  // Missed: a random answer is taken for the player, with the failure feedback instead of the
  // tap's.
  engine::Haptics::Play(engine::HapticType::Failure);
  AudioManager::Instance()->Play("DialogMissedChoice");
  if (answers.empty()) co_return;
  std::shared_ptr<Answer> picked =
      answers[engine::Random::Range(0, static_cast<int>(answers.size()))];
  HideUnusedAnswers(picked, [this, picked] { OnAnswerSelected.Invoke(picked); });
}

void DialogMinigameWidget::PlayerAnswerHandler(int index) {
  // Rejects a button that has no answer in the current phrase.
  if (index < 0 || index >= static_cast<int>(answers.size())) return;
  std::shared_ptr<Answer> answer = answers[index];
  if (answer->RewardCategory() == "big") {
    engine::Haptics::Play(engine::HapticType::Success);
    AudioManager::Instance()->Play("SuccessDialogFull");
  } else {
    engine::Haptics::Play(engine::HapticType::Selection);
    AudioManager::Instance()->Play("SuccessDialogShort");
  }
  HideUnusedAnswers(answer, [this, answer] { OnAnswerSelected.Invoke(answer); });
  StopAnswerTimer();
}

DialogAnswerWidget* DialogMinigameWidget::WidgetShowing(
    const std::shared_ptr<Answer>& answer) const {
  // Compares pointers, so two answers with the same text are still told apart.
  for (size_t i = 0; i < answers.size() && i < answersWidgets.size(); ++i)
    if (answers[i] == answer) return answersWidgets[i].Get();
  return nullptr;
}

void DialogMinigameWidget::EmitScorePopup(const DialogAnswerWidget& chosen, int score) {
  if (!scorePopUp) return;
  const engine::Vec3 at = chosen.transform().position() + engine::Vec3{kScorePopupOffset, 0, 0};
  engine::GameObject& popup = engine::Instantiate(scorePopUp->root(), at, &transform());
  popup.transform().SetRotation(0);
  if (auto* label = popup.GetComponentInChildren<engine::Text>(true))
    label->text = "+" + std::to_string(score);
  if (auto* rise = popup.GetComponent<Popup>()) rise->SetSpeed(kScorePopupSpeed);
}

// The popup shows the reward at once, while the score itself is added when `callback` reaches the
// controller, after the reply has ended.
void DialogMinigameWidget::HideUnusedAnswers(const std::shared_ptr<Answer>& usedAnswer,
                                             std::function<void()> callback) {
  DialogAnswerWidget* chosen = WidgetShowing(usedAnswer);
  if (chosen) {
    chosen->Select(lastAnswerAnchor->transform());
    EmitScorePopup(*chosen, DialogMinigame::Instance()->GetReward(usedAnswer->RewardCategory()));
  }
  for (size_t i = 0; i < answers.size() && i < answersWidgets.size(); ++i)
    if (answersWidgets[i].Get() != chosen) answersWidgets[i]->Hide(nullptr);
  SelectedAnswer = usedAnswer;
  CurrentSequenceCallback = [this] { PlayerPhraseEnd(); };
  // Kept until PlayerPhraseEnd, whether the reply runs its full time or is skipped.
  PlayerSpeechCallback = std::move(callback);
  timerBg->SetActive(false);
  timerIndicator->SetActive(false);
  const float half = config.npcSpeechFadeTime * 0.5f;
  // The robber's line fades in a sequence of its own, outside CurrentSequence, which holds only
  // the reply's wait.
  engine::Sequence::Create()
      .Append(engine::Tween::Color(*npsPhraseText, textColorTransparent, half))
      .Append(engine::Tween::Color(*npsPhraseContainer, calloutColorTransparent, half))
      .SetTarget(gameObject());
  CurrentSequence = engine::Sequence::Create();
  // The extra second leaves room for the chosen button's one-second punch and rise: with a fade of
  // 0.4, skipping opens after 1.4 seconds, and with a speech time of 10 the reply ends by itself
  // after 11.4.
  CurrentSequence.AppendInterval(config.npcSpeechFadeTime + 1)
      .AppendCallback([this] { isSkipable = true; })
      .AppendInterval(config.playerAnswerSpeechTime)
      .AppendCallback([this] { PlayerPhraseEnd(); })
      .SetTarget(gameObject());
}

void DialogMinigameWidget::PlayerPhraseEnd() {
  isSkipable = false;
  DialogAnswerWidget* chosen = WidgetShowing(SelectedAnswer);
  std::function<void()> done = [this] {
    // The member is emptied before the call, so one answer is reported only once and a callback
    // stored during the call is not lost.
    if (PlayerSpeechCallback) std::exchange(PlayerSpeechCallback, nullptr)();
  };
  if (chosen)
    chosen->HideLast(std::move(done));
  else
    done();
}

void DialogMinigameWidget::HideAllAnswers(std::function<void()> callback) {
  // The buttons' fades share one counter: with three buttons it goes 3, 2, 1, 0, and the fade that
  // brings it to 0 runs the callback. Without buttons no fade would do so, hence the direct call.
  auto outstanding = std::make_shared<int>(static_cast<int>(answersWidgets.size()));
  auto shared = std::make_shared<std::function<void()>>(std::move(callback));
  if (*outstanding == 0 && *shared) (*shared)();
  for (const auto& answer : answersWidgets)
    answer->Hide([outstanding, shared] {
      if (--*outstanding == 0 && *shared) (*shared)();
    });
}

// The names cover the scene references only; timings and colours arrive through Initialize.
VORN_TYPE(DialogMinigameWidget) {
  t.Base<engine::Component>();
  t.Field("answersWidgets", &DialogMinigameWidget::answersWidgets);
  t.Field("answersContainer", &DialogMinigameWidget::answersContainer);
  t.Field("npsPhraseContainer", &DialogMinigameWidget::npsPhraseContainer);
  t.Field("npsPhraseText", &DialogMinigameWidget::npsPhraseText);
  t.Field("lastAnswerAnchor", &DialogMinigameWidget::lastAnswerAnchor);
  t.Field("npcPhraseAnchor", &DialogMinigameWidget::npcPhraseAnchor);
  t.Field("timerBg", &DialogMinigameWidget::timerBg);
  t.Field("timerIndicator", &DialogMinigameWidget::timerIndicator);
  t.Field("scorePopUp", &DialogMinigameWidget::scorePopUp);
}

}  // namespace DialogMinigame
