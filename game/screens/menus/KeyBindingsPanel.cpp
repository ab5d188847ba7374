/*
 * Runs the rebinding of keys as a small state machine polled once per frame. Listen stores the
 * action to bind and the frame number, OnUpdate waits for a later frame with a key press and
 * passes the key to TakeKey, and StopListening ends the wait. The static IsListening is raised and
 * lowered together with _listening, because KeyboardNavigation reads it to keep out of the way.
 */
#include "game/screens/menus/KeyBindingsPanel.h"

#include <fmt/format.h>

#include "engine/core/Application.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/meta/Type.h"

namespace {

constexpr const char* kWaitingLabel = "…";

long long FrameNow() {
  return engine::Application::Current().time().frameCount;
}

}  // namespace

void KeyBindingsPanel::OnEnable() {
  ShowKeys();
  Say("");
}

// IsListening is static and outlives the panel: left true, it would keep KeyboardNavigation idle
// after the settings close.
void KeyBindingsPanel::OnDisable() {
  StopListening();
}

void KeyBindingsPanel::OnUpdate() {
  if (!_listening || FrameNow() == _listenedFrame) return;
  const auto& pressed = engine::Input::State().keysPressed;
  if (pressed.empty()) return;
  // Looked up before any key is taken, so Escape wins even when another key went down in the same
  // frame.
  if (pressed.contains("escape")) {
    StopListening();
    Say("");
    return;
  }
  TakeKey(*pressed.begin());
}

void KeyBindingsPanel::Listen(int action) {
  if (action < 0 || action >= static_cast<int>(KeyBindings::kActions.size())) {
    engine::Log::Errorf("KeyBindingsPanel: there is no action {}", action);
    return;
  }
  _listening = KeyBindings::kActions[static_cast<size_t>(action)];
  _listenedFrame = FrameNow();
  IsListening = true;
  ShowKeys();
  Say(fmt::format("Нажми новую клавишу для «{}»\nEsc — отмена",
                  KeyBindings::ActionName(*_listening)));
}

void KeyBindingsPanel::ResetToDefaults() {
  StopListening();
  KeyBindings::ResetToDefaults();
  ShowKeys();
  Say("Клавиши по умолчанию");
}

// Needs a running wait, since it dereferences _listening. A refused key leaves the wait on, so the
// next press is tried at once.
void KeyBindingsPanel::TakeKey(const std::string& key) {
  const KeyAction action = *_listening;
  const KeyBindings::Outcome outcome = KeyBindings::Bind(action, key);
  const std::string shown = KeyBindings::DisplayName(key);
  switch (outcome.result) {
    case KeyBindings::BindResult::Bound:
      StopListening();
      Say("");
      break;
    case KeyBindings::BindResult::TakenByAnother:
      Say(fmt::format("{} уже у действия «{}»,\nвыбери другую", shown,
                      KeyBindings::ActionName(*outcome.holder)));
      break;
    case KeyBindings::BindResult::Reserved:
      Say(fmt::format("{} уже занята,\nвыбери другую", shown));
      break;
  }
}

void KeyBindingsPanel::StopListening() {
  _listening.reset();
  IsListening = false;
  ShowKeys();
}

void KeyBindingsPanel::ShowKeys() {
  for (size_t i = 0; i < _keyLabels.size() && i < KeyBindings::kActions.size(); ++i)
    if (engine::Text* label = _keyLabels[i].Get()) {
      const KeyAction action = KeyBindings::kActions[i];
      // An empty _listening equals no action, so without a wait the labels show their bound keys.
      label->text = _listening == action ? kWaitingLabel
                                         : KeyBindings::DisplayName(KeyBindings::KeyOf(action));
    }
}

void KeyBindingsPanel::Say(const std::string& text) {
  if (engine::Text* status = _status.Get()) status->text = text;
}

VORN_TYPE(KeyBindingsPanel) {
  t.Base<engine::Component>();
  t.Field("_keyLabels", &KeyBindingsPanel::_keyLabels);
  t.Field("_status", &KeyBindingsPanel::_status);
  t.Method("Listen", &KeyBindingsPanel::Listen);
  t.Method("ResetToDefaults", &KeyBindingsPanel::ResetToDefaults);
}
