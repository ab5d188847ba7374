/*
 * Maps four actions to one rebindable key each, kept in the preference store, plus fixed keys that
 * work whatever is bound. Bind refuses keys that are reserved, fixed or held by another action.
 * The key queries read the preference on each call, so a new binding acts at once. One shared flag
 * lets a prompt silence Pressed while PressedAtPrompt still answers.
 */
#include "game/base/KeyBindings.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Input.h"
#include "engine/platform/Prefs.h"

namespace {

struct ActionKeys {
  const char* pref;
  const char* defaultKey;
  std::vector<std::string_view> fixedKeys;
  const char* name;
};

// Indexed by the value of KeyAction, so the rows must stay in the order Up, Down, Jump, SpeedUp; a
// row out of place would give an action another one's keys.
const std::array<ActionKeys, 4> kKeys = {{
    {"KeyUp", "w", {"up", "pad dpup", "pad stick up"}, "Вверх"},
    {"KeyDown", "s", {"down", "pad dpdown", "pad stick down"}, "Вниз"},
    {"KeyJump", "space", {"right", "pad a"}, "Прыжок"},
    {"KeySpeedUp",
     "left shift",
     {"right shift", "pad righttrigger", "pad rightshoulder"},
     "Ускорение"},
}};

// Keys the menus and the window read for themselves.
constexpr std::array<std::string_view, 7> kReserved = {"escape", "tab", "return", "keypad enter",
                                                       "f3",     "f11", ""};

const ActionKeys& KeysOf(KeyAction action) {
  return kKeys[static_cast<size_t>(action)];
}

// Looks through the fixed keys of all actions, not just the one being bound, so "up" cannot become
// the jump key.
bool IsFixed(std::string_view key) {
  return std::any_of(kKeys.begin(), kKeys.end(), [&](const ActionKeys& keys) {
    return std::find(keys.fixedKeys.begin(), keys.fixedKeys.end(), key) != keys.fixedKeys.end();
  });
}

// While true, Pressed answers false for every action; Held is not affected.
bool pressesHeld = false;

}  // namespace

std::string KeyBindings::KeyOf(KeyAction action) {
  const ActionKeys& keys = KeysOf(action);
  // The default applies until a key is stored, so an untouched binding needs no entry.
  return engine::Prefs::GetString(keys.pref, keys.defaultKey);
}

std::string_view KeyBindings::DefaultKeyOf(KeyAction action) {
  return KeysOf(action).defaultKey;
}

const std::vector<std::string_view>& KeyBindings::FixedKeysOf(KeyAction action) {
  return KeysOf(action).fixedKeys;
}

KeyBindings::Outcome KeyBindings::Bind(KeyAction action, std::string_view key) {
  // A fixed key is refused even for its own action: binding Up to "up" gives Reserved, as that key
  // already works.
  if (std::find(kReserved.begin(), kReserved.end(), key) != kReserved.end() || IsFixed(key))
    return {BindResult::Reserved, std::nullopt};
  // The action itself is skipped, so binding its present key again succeeds. While Up has "w",
  // binding Down to "w" returns TakenByAnother with Up as the holder.
  for (KeyAction other : kActions)
    if (other != action && KeyOf(other) == key) return {BindResult::TakenByAnother, other};
  engine::Prefs::SetString(KeysOf(action).pref, key);
  return {};
}

void KeyBindings::ResetToDefaults() {
  // Deleting the entries makes KeyOf fall back to the table. All go together, since resetting one
  // alone could give it a key that another action now has.
  for (const ActionKeys& keys : kKeys) engine::Prefs::DeleteKey(keys.pref);
}

bool KeyBindings::Held(KeyAction action) {
  const auto& fixed = FixedKeysOf(action);
  return engine::Input::GetKey(KeyOf(action)) ||
         std::any_of(fixed.begin(), fixed.end(),
                     [](auto key) { return engine::Input::GetKey(key); });
}

bool KeyBindings::Pressed(KeyAction action) {
  return !pressesHeld && PressedAtPrompt(action);
}

void KeyBindings::HoldPresses(bool held) {
  pressesHeld = held;
}

bool KeyBindings::PressedAtPrompt(KeyAction action) {
  const auto& fixed = FixedKeysOf(action);
  return engine::Input::GetKeyDown(KeyOf(action)) ||
         std::any_of(fixed.begin(), fixed.end(),
                     [](auto key) { return engine::Input::GetKeyDown(key); });
}

std::string KeyBindings::DisplayName(std::string_view key) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 10> kNames = {{
      {"space", "Пробел"},
      {"left shift", "Левый Shift"},
      {"right shift", "Правый Shift"},
      {"left ctrl", "Левый Ctrl"},
      {"right ctrl", "Правый Ctrl"},
      {"left alt", "Левый Alt"},
      {"right alt", "Правый Alt"},
      {"up", "↑"},
      {"down", "↓"},
      {"right", "→"},
  }};
  // Keys outside the table, such as "w", fall through to their engine name with a capital first
  // letter.
  for (const auto& [name, shown] : kNames)
    if (key == name) return std::string(shown);
  std::string shown(key);
  // Letters and other keys read as printed on the key cap: "W", "Backspace", "Keypad 5".
  if (!shown.empty())
    shown[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(shown[0])));
  return shown;
}

std::string_view KeyBindings::ActionName(KeyAction action) {
  return KeysOf(action).name;
}
