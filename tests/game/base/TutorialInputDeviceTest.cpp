/*
 * Checks how one frame's input state, together with the device seen before, decides which device
 * the tutorial should address.
 */
#include "game/base/TutorialInputDevice.h"

#include <gtest/gtest.h>

namespace {

struct Case {
  const char* what;
  engine::InputState state;
  InputDevice previous;
  InputDevice seen;
};

engine::InputState Touching(int finger, engine::TouchPhase phase) {
  engine::InputState state;
  state.touches.push_back({finger, {10, 10}, {0, 0}, phase});
  return state;
}

// Controller buttons share this set with keyboard keys and differ by name, as in "pad a".
engine::InputState Pressing(const char* key) {
  engine::InputState state;
  state.keysPressed.insert(key);
  return state;
}

TEST(TutorialInputDeviceTest, TheLastInputSeenNamesTheDevice) {
  using enum InputDevice;
  // Where a change is expected, the previous device differs from the expected one, so returning it
  // unchanged would fail. Finger 0 beginning counts as the mouse and finger 1 as a touch, while a
  // finger that merely moves changes nothing.
  const Case cases[] = {
      {"a finger on a touch screen", Touching(1, engine::TouchPhase::Began), KeysAndMouse, Touch},
      {"the mouse's touch", Touching(0, engine::TouchPhase::Began), Touch, KeysAndMouse},
      {"a key", Pressing("w"), Touch, KeysAndMouse},
      {"a controller's button", Pressing("pad a"), KeysAndMouse, Gamepad},
      {"a key after the controller", Pressing("space"), Gamepad, KeysAndMouse},
      {"a finger held from before", Touching(1, engine::TouchPhase::Moved), KeysAndMouse,
       KeysAndMouse},
      {"no input", {}, Touch, Touch},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TutorialInputDevice::Seen(c.state, c.previous), c.seen) << c.what;
}

}  // namespace
