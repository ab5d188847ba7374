/*
 * Works out the device each frame from the input state and the previous device, and keeps it in
 * one shared value that static callers read.
 */
#include "game/base/InputDeviceWatcher.h"

#include "engine/core/Input.h"
#include "engine/meta/Type.h"

namespace {
InputDevice current = InputDevice::KeysAndMouse;
}

void InputDeviceWatcher::OnCreate() {
  // The value outlives the component, so a new one resets it.
  current = InputDevice::KeysAndMouse;
}

void InputDeviceWatcher::OnUpdate() {
  current = TutorialInputDevice::Seen(engine::Input::State(), current);
}

InputDevice InputDeviceWatcher::Current() {
  return current;
}

VORN_TYPE(InputDeviceWatcher) {
  t.Base<engine::Component>();
}
