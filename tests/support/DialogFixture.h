// A dialog on a view built from code, in the run fixture's game scene: the controller with a small
// score table ("big" 300, "small" 50, "zero" 0) and short times, a view of `buttons` answer
// buttons, the four dialog sounds, and a phrase table made from the JSON the test gives.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "game/minigames/dialog/DialogMinigame.h"
#include "tests/support/RunFixture.h"
#include "game/base/AudioManager.h"

namespace testing_support {

class DialogFixture {
 public:
  // Seconds, as the controller hands them to the view.
  static constexpr float kSpeechSeconds = 1;
  static constexpr float kFadeSeconds = 0.4f;
  static constexpr float kAnswerSeconds = 2;
  static constexpr float kReplySeconds = 1;

  struct Options {
    std::string phrasesJson;
    int maximumAnswers = 1;
    int buttons = 3;
  };
  // One shared phrase "S" with the answers "big" and "small", and nothing else.
  static std::string OnePhrase();

  explicit DialogFixture(Options options);
  ~DialogFixture();

  RunFixture& run() { return _run; }
  DialogMinigame::DialogMinigame& minigame() { return *_minigame; }
  DialogMinigame::DialogMinigameWidget& view() { return *_view; }
  DialogMinigame::DialogAnswerWidget& answer(int index) { return *_view->answersWidgets[index]; }
  engine::Button& button(int index) { return *answer(index).btn; }
  bool Playing(const std::string& sound) {
    return AudioManager::Instance()->SoundSource(sound)->isPlaying();
  }

  bool npcBalloonShown() const { return _view->npsPhraseContainer->gameObject().activeSelf(); }
  // The text of the newest score popup, or "" when none was made.
  std::string LastPopupText() const;

  // Runs from the start of a dialog until its answers can be tapped.
  void RunUntilAnswersOffered();
  // Runs until the chosen answer has gone and the view has reported it.
  void RunUntilReplyGone();
  // A finger down for one frame, then up.
  void Tap();

 private:
  void BuildView(int buttons);
  DialogMinigame::DialogAnswerWidget& BuildAnswer(engine::Transform& container);

  RunFixture _run;
  DialogMinigame::DialogMinigame* _minigame = nullptr;
  DialogMinigame::DialogMinigameWidget* _view = nullptr;
};

}  // namespace testing_support
