// One answer button of the dialog view: fades in with an answer's text, rises as the hero's reply
// when chosen, fades out otherwise. A click reports the button's index.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "game/minigames/dialog/DialogMinigameConfig.h"

namespace DialogMinigame {

class DialogAnswerWidget : public engine::Component {
 public:
  // --- Scene data ---
  engine::Ref<engine::Image> answerBG;  // the balloon; the button's own image
  engine::Ref<engine::Image> tail;
  engine::Ref<engine::Button> btn;
  engine::Ref<engine::Text> answerText;
  std::shared_ptr<const engine::Sprite> cleanAnswer;
  std::shared_ptr<const engine::Sprite> selectedAnswer;
  std::shared_ptr<const engine::Sprite> selectedCuttedAnswer;
  std::shared_ptr<const engine::Sprite> tailNormal;
  std::shared_ptr<const engine::Sprite> tailSelected;
  engine::Ref<engine::LayoutElement> layoutlement;

  // --- Run time ---
  engine::Color buttonColor, textColor, timerColor;
  engine::Color buttonColorTransparent, textColorTransparent, timerColorTransparent;
  DialogMinigameConfig config;
  engine::Delegate<int> OnAnswerSelected;

  bool isActive() const { return _isActive; }

  void Initialize(int index, const DialogMinigameConfig& settings);
  void Show(const std::string& text);
  void Hide(std::function<void()> callback);
  void HideLast(std::function<void()> callback);
  // Takes the button out of the layout and moves it up to the anchor's height as the reply.
  void Select(const engine::Transform& anchor);
  // Kept for views that draw a timer per answer; this one draws a single bar.
  void SetTimerPosition(float /*t*/) {}

 private:
  engine::Image& ButtonImage() const;

  int _index = 0;
  bool _isActive = false;
  engine::ListenerId _clickListener = 0;
};

}  // namespace DialogMinigame
