/*
 * Tells which device the player is using from newly begun touches and pressed keys; without
 * either, the previous answer stands.
 */
#include "ui/TutorialInputDevice.h"

namespace {

constexpr int kMouseFinger = 0;

}  // namespace

InputDevice TutorialInputDevice::Seen(const engine::InputState& state, InputDevice previous) {
  bool mouseTouch = false;
  for (const engine::Touch& touch : state.touches) {
    if (touch.phase != engine::TouchPhase::Began) continue;
    if (touch.fingerId != kMouseFinger) return InputDevice::Touch;
    // Keep looking: a later touch by another finger still wins.
    mouseTouch = true;
  }
  if (mouseTouch || !state.keysPressed.empty()) return InputDevice::KeysAndMouse;
  return previous;
}
