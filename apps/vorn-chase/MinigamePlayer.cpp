/*
 * Plays fights and dialogs with a single pointer, which Tap presses and a later call of Release
 * lets go. Play tries the fight first and the dialog only when no fight is on; its result tells
 * the caller whether a minigame holds the frame. Dialog waits are kept as the frame they began in,
 * with -1 for a wait that has not begun.
 */
#include "apps/vorn-chase/MinigamePlayer.h"

#include <vector>

#include "apps/vorn-chase/InputScript.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/minigames/dialog/DialogAnswerWidget.h"
#include "game/minigames/dialog/DialogMinigame.h"
#include "game/minigames/dialog/DialogMinigameWidget.h"
#include "game/minigames/fight/Minigame.h"

namespace vorn_app {
namespace {

// Where the bot's fingers land in a fight, as fractions of the screen: low on each half, well
// clear of the HP bar at the top and of the middle line.
constexpr float kFightTapLeftX = 0.25f;
constexpr float kFightTapRightX = 0.75f;
constexpr float kFightTapY = 0.3f;
// A tap that skips a dialog line lands at the bottom centre, below the answer buttons.
constexpr float kSkipTapX = 0.5f;
constexpr float kSkipTapY = 0.04f;

}  // namespace

void MinigamePlayer::Release(engine::InputTracker& input) {
  if (!_pointerDown) return;
  input.PointerUp(_pointerAt);
  _pointerDown = false;
}

void MinigamePlayer::Tap(engine::InputTracker& input, engine::Vec2 at) {
  _pointerAt = at;
  input.PointerMoved(at);
  input.PointerDown(at);
  _pointerDown = true;
}

bool MinigamePlayer::Play(engine::Application& app, engine::InputTracker& input) {
  return PlayFight(app, input) || PlayDialog(app, input);
}

bool MinigamePlayer::PlayFight(engine::Application& app, engine::InputTracker& input) {
  if (!Minigame::IsMinigame) return false;
  const long long frame = app.time().frameCount;
  // The frame still counts as taken while the game is paused or the last tap is too recent. With a
  // gap of 6 frames, a tap in frame 100 allows the next in frame 106.
  if (app.time().timeScale == 0 || frame - _lastTapFrame < kFightTapFrames) return true;
  Tap(input, ScreenPoint(app, {_tapLeft ? kFightTapLeftX : kFightTapRightX, kFightTapY}));
  _tapLeft = !_tapLeft;
  _lastTapFrame = frame;
  return true;
}

bool MinigamePlayer::PlayDialog(engine::Application& app, engine::InputTracker& input) {
  const auto* dialog = engine::FindObjectOfType<DialogMinigame::DialogMinigame>();
  if (!dialog || !dialog->isActive || !dialog->widget) return false;
  const long long frame = app.time().frameCount;
  if (app.time().timeScale == 0) return true;
  const DialogMinigame::DialogMinigameWidget& widget = *dialog->widget;

  std::vector<const engine::RectTransform*> offered;
  for (const auto& answer : widget.answersWidgets) {
    const engine::Button* button = answer ? answer->btn.Get() : nullptr;
    if (button && button->gameObject().activeInHierarchy() && button->IsInteractable())
      if (const auto* rect = button->GetComponent<engine::RectTransform>()) offered.push_back(rect);
  }
  if (!offered.empty()) {
    // Answers and skippable lines each clear the other's wait, so neither starts with time left
    // over from the other.
    _skipSeenFrame = -1;
    if (_answersSeenFrame < 0) _answersSeenFrame = frame;
    if (frame - _answersSeenFrame >= kReadAnswersFrames) {
      // The counter runs on from one set of answers to the next: with three on offer each time,
      // the picks go 0, 1, 2, 0. Clearing the wait afterwards means that answers which stay up are
      // not tapped again in the very next frame.
      Tap(input, offered[_answersGiven++ % offered.size()]->screenRect().center());
      _answersSeenFrame = -1;
    }
    return true;
  }
  _answersSeenFrame = -1;
  // A line that cannot be skipped yet clears the wait, so the 60 frames count from the moment it
  // can.
  if (!widget.isSkipable) {
    _skipSeenFrame = -1;
    return true;
  }
  if (_skipSeenFrame < 0) _skipSeenFrame = frame;
  if (frame - _skipSeenFrame >= kReadLineFrames) {
    Tap(input, ScreenPoint(app, {kSkipTapX, kSkipTapY}));
    _skipSeenFrame = -1;
  }
  return true;
}

}  // namespace vorn_app
