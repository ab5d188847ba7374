// The dialog's view: the robber's line in its balloon, the answer buttons under a timer bar, the
// chosen answer rising as the hero's reply with a score popup. A tap skips a line that has fully
// appeared. Reports each finished exchange with the chosen answer.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/resources/ObjectTemplate.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/minigames/dialog/Answer.h"
#include "game/minigames/dialog/DialogAnswerWidget.h"
#include "game/minigames/dialog/DialogMinigameConfig.h"
#include "game/minigames/dialog/Phrase.h"

namespace DialogMinigame {

class DialogMinigameWidget : public engine::Component {
 public:
  // The score popup starts this far right of the chosen answer, in canvas units, and rises at
  // this speed, in canvas units per second.
  static constexpr float kScorePopupOffset = 250;
  static constexpr float kScorePopupSpeed = 70;

  // --- Scene data ---
  std::vector<engine::Ref<DialogAnswerWidget>> answersWidgets;  // in display order
  engine::Ref<engine::GameObject> answersContainer;
  engine::Ref<engine::Image> npsPhraseContainer;
  engine::Ref<engine::Text> npsPhraseText;
  engine::Ref<engine::GameObject> lastAnswerAnchor;
  engine::Ref<engine::GameObject> npcPhraseAnchor;
  engine::Ref<engine::GameObject> timerBg;
  engine::Ref<engine::GameObject> timerIndicator;
  std::shared_ptr<engine::ObjectTemplate> scorePopUp;  // a text label and a Popup

  // --- Run time ---
  engine::Color textColor, calloutColor, textColorTransparent, calloutColorTransparent;
  engine::Delegate<std::shared_ptr<Answer>> OnAnswerSelected;
  std::vector<std::shared_ptr<Answer>> answers;  // shown now, in display order
  DialogMinigameConfig config;
  bool isSkipable = false;
  engine::Sequence CurrentSequence;
  std::function<void()> CurrentSequenceCallback;
  std::shared_ptr<Phrase> currentPhrase;
  std::shared_ptr<Answer> SelectedAnswer;
  std::function<void()> PlayerSpeechCallback;

  DialogMinigameWidget() { answers.reserve(5); }

  void Initialize(const DialogMinigameConfig& settings);
  void ShowNpcPhrase(std::shared_ptr<Phrase> phrase);
  void HideAllAnswers(std::function<void()> callback);
  void HideUnusedAnswers(const std::shared_ptr<Answer>& usedAnswer, std::function<void()> callback);

  // Seconds left to choose an answer; 0 when no answer is being waited for.
  float AnswerTimeLeft() const { return _answerTimerRunning ? _answerTimeLeft : 0; }

  void OnUpdate() override;
  // The answer timer goes on where it stopped when the view is shown again (a pause hides it).
  void OnEnable() override;

 private:
  void NpcPhraseEnd();
  void PlayerPhraseEnd();
  void PlayerAnswerHandler(int index);
  void BeginAnswerTimer();
  void StopAnswerTimer();
  engine::Routine AnswerTimer();
  void SetTimerScale(float fraction);
  void EmitScorePopup(const DialogAnswerWidget& chosen, int score);
  DialogAnswerWidget* WidgetShowing(const std::shared_ptr<Answer>& answer) const;
  bool SkipRequested() const;

  float _answerTimeLeft = 0;
  bool _answerTimerRunning = false;
  engine::RoutineId _answerTimer = 0;
};

}  // namespace DialogMinigame
