// The autoplay bot's hands in the two minigames: in a fight it taps the two halves of the screen
// in turn, below the HP bar, at a quick player's pace; in a dialog it waits a moment, then taps one
// of the offered answers through its button, and taps the robber's lines and its own replies away
// once they have fully shown.
#pragma once

#include "engine/core/Application.h"
#include "engine/core/Input.h"
#include "engine/core/Math.h"

namespace vorn_app {

class MinigamePlayer {
 public:
  // Frames between two fight taps (10 taps a second at 60 frames a second).
  static constexpr long long kFightTapFrames = 6;
  // Frames the bot reads the offered answers before it taps one.
  static constexpr long long kReadAnswersFrames = 40;
  // Frames a fully shown line or reply stays before the bot taps it away.
  static constexpr long long kReadLineFrames = 60;

  // True while a fight or a dialog is on; then it has played this frame's input.
  bool Play(engine::Application& app, engine::InputTracker& input);
  // Releases the pointer pressed in the previous frame, if any.
  void Release(engine::InputTracker& input);

 private:
  bool PlayFight(engine::Application& app, engine::InputTracker& input);
  bool PlayDialog(engine::Application& app, engine::InputTracker& input);
  void Tap(engine::InputTracker& input, engine::Vec2 at);

  bool _pointerDown = false;
  engine::Vec2 _pointerAt;
  bool _tapLeft = true;
  long long _lastTapFrame = 0;
  long long _answersSeenFrame = -1;  // first frame the current answers were on offer
  long long _skipSeenFrame = -1;     // first frame the current line could be tapped away
  unsigned _answersGiven = 0;        // picks the answer: the bot goes through the buttons in turn
};

}  // namespace vorn_app
