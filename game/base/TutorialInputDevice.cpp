/*
 * Judges one frame without keeping state; the caller passes the last answer back in as `previous`.
 */
#include "game/base/TutorialInputDevice.h"

#include <algorithm>
#include <string>

namespace {

constexpr int kMouseFinger = 0;

}  // namespace

InputDevice TutorialInputDevice::Seen(const engine::InputState& state, InputDevice previous) {
  bool mouseTouch = false;
  for (const engine::Touch& touch : state.touches) {
    if (touch.phase != engine::TouchPhase::Began) continue;
    if (touch.fingerId != kMouseFinger) return InputDevice::Touch;
    // Only noted, since a real finger later in the list still decides for Touch.
    mouseTouch = true;
  }
  // Controller buttons and sticks arrive as keys named "pad ...".
  const bool pad = std::any_of(state.keysPressed.begin(), state.keysPressed.end(),
                               [](const std::string& key) { return key.starts_with("pad "); });
  // A mouse press outranks the pad, and the pad outranks keyboard keys pressed in the same frame.
  if (pad && !mouseTouch) return InputDevice::Gamepad;
  if (mouseTouch || !state.keysPressed.empty()) return InputDevice::KeysAndMouse;
  return previous;
}
