// Which device the player is using, judged from the last input seen, so that the tutorial names
// the controls at hand: keys and the mouse on a desktop, fingers on a touch screen, or a game
// controller's buttons.
#pragma once

#include "engine/core/Input.h"

enum class InputDevice { KeysAndMouse, Touch, Gamepad };

class TutorialInputDevice {
 public:
  // The device of this frame's input, or `previous` when the frame brought none. Finger 0 is
  // the mouse's (the window maps its left button to it); other fingers are real touches.
  static InputDevice Seen(const engine::InputState& state, InputDevice previous);
};
