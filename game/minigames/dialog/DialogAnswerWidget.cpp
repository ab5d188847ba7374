/*
 * Drives one answer button with tween sequences built from the timings and colours that Initialize
 * copies in, so Initialize has to run before Show, Hide or Select. An answer goes from Show to
 * Hide, or from Show through Select to HideLast. Show puts back the layout, sprite and tail that
 * Select changed, which lets the same button serve the next phrase.
 */
#include "game/minigames/dialog/DialogAnswerWidget.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/meta/Type.h"
#include "engine/tween/Tween.h"

namespace DialogMinigame {
namespace {

// The chosen answer's punch and rise, in seconds.
constexpr float kSelectPunchSeconds = 0.25f;
constexpr float kSelectRiseSeconds = 0.75f;

}  // namespace

void DialogAnswerWidget::Initialize(int index, const DialogMinigameConfig& settings) {
  _index = index;
  if (btn) {
    // The old listener goes first, so a second Initialize does not make one click report twice.
    btn->onClick.RemoveListener(_clickListener);
    _clickListener = btn->onClick.AddListener([this] { OnAnswerSelected.Invoke(_index); });
  }
  _isActive = false;
  buttonColor = settings.calloutColor;
  textColor = settings.textColor;
  timerColor = settings.timerColor;
  // Only the alpha differs from the full colour, so the fades change opacity and never the hue.
  buttonColorTransparent = Transparent(buttonColor);
  textColorTransparent = Transparent(textColor);
  timerColorTransparent = Transparent(timerColor);
  config = settings;
}

// The fades must colour the graphic the button itself tints; answerBG stands in when that graphic
// is not an Image.
engine::Image& DialogAnswerWidget::ButtonImage() const {
  if (auto* image = dynamic_cast<engine::Image*>(btn->tintedGraphic())) return *image;
  return *answerBG;
}

void DialogAnswerWidget::Show(const std::string& text) {
  if (layoutlement) layoutlement->ignoreLayout = false;
  gameObject().SetActive(true);
  _isActive = true;
  // Not clickable until it has faded in.
  btn->interactable = false;
  answerText->text = text;
  answerText->color = textColorTransparent;
  engine::Image& image = ButtonImage();
  image.color = buttonColorTransparent;
  answerBG->sprite = cleanAnswer;
  if (tail) tail->gameObject().SetActive(false);
  // The balloon takes the first half and the text the second: a fade time of 0.4 gives 0.2 seconds
  // each, and clicks count after 0.4.
  const float half = config.playerAnswerFadeTime * 0.5f;
  engine::Sequence::Create()
      .Append(engine::Tween::Color(image, buttonColor, half))
      .Append(engine::Tween::Color(*answerText, textColor, half))
      .AppendCallback([this] { btn->interactable = true; })
      .SetTarget(gameObject());
}

// Fades in the reverse order of Show, text first and then balloon, and refuses clicks from the
// start.
void DialogAnswerWidget::Hide(std::function<void()> callback) {
  btn->interactable = false;
  const float half = config.playerAnswerFadeTime * 0.5f;
  engine::Sequence fade = engine::Sequence::Create();
  fade.Append(engine::Tween::Color(*answerText, textColorTransparent, half))
      .Append(engine::Tween::Color(ButtonImage(), buttonColorTransparent, half));
  // The reply's tail goes with its balloon.
  if (tail && tail->gameObject().activeSelf())
    fade.Join(engine::Tween::Color(*tail, buttonColorTransparent, half));
  // The callback runs while the button is still active; the button is switched off only after it
  // returns.
  fade.AppendCallback([this, callback = std::move(callback)] {
        if (callback) callback();
        _isActive = false;
        btn->gameObject().SetActive(false);
      })
      .SetTarget(gameObject());
}

void DialogAnswerWidget::HideLast(std::function<void()> callback) {
  Hide(std::move(callback));
}

void DialogAnswerWidget::Select(const engine::Transform& anchor) {
  btn->interactable = false;
  // Out of the layout before the move starts, so that the layout group does not pull the button
  // back while it rises.
  if (layoutlement) layoutlement->ignoreLayout = true;
  answerBG->sprite = selectedCuttedAnswer;
  if (tail) {
    tail->sprite = tailSelected;
    tail->color = buttonColor;
    tail->gameObject().SetActive(true);
  }
  // The punch and the rise follow one another, so the reply is in place after 0.25 + 0.75 = 1
  // second. Only the height changes; x stays where the layout had put it.
  engine::Sequence::Create()
      .Append(
          engine::Tween::PunchScale(transform(), {0.4f, 0.4f, 0.4f}, kSelectPunchSeconds, 2, 0.15f))
      .Append(engine::Tween::MoveY(transform(), anchor.position().y, kSelectRiseSeconds))
      .SetTarget(gameObject());
}

VORN_TYPE(DialogAnswerWidget) {
  t.Base<engine::Component>();
  t.Field("answerBG", &DialogAnswerWidget::answerBG);
  t.Field("tail", &DialogAnswerWidget::tail);
  t.Field("btn", &DialogAnswerWidget::btn);
  t.Field("answerText", &DialogAnswerWidget::answerText);
  t.Field("cleanAnswer", &DialogAnswerWidget::cleanAnswer);
  t.Field("selectedAnswer", &DialogAnswerWidget::selectedAnswer);
  t.Field("selectedCuttedAnswer", &DialogAnswerWidget::selectedCuttedAnswer);
  t.Field("tailNormal", &DialogAnswerWidget::tailNormal);
  t.Field("tailSelected", &DialogAnswerWidget::tailSelected);
  t.Field("layoutlement", &DialogAnswerWidget::layoutlement);
  t.Method("SetTimerPosition", &DialogAnswerWidget::SetTimerPosition);
}

}  // namespace DialogMinigame
