// The keys of the hero's actions on a keyboard: one key each, chosen on the settings screen and
// kept in the preference store, no key for two actions. The arrows and a game controller's
// D-pad, stick, A and right trigger or shoulder always do them as well, and the keys the menus
// and the window take (Escape, Tab, Enter, F3, F11) stay theirs.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class KeyAction { Up, Down, Jump, SpeedUp };

class KeyBindings {
 public:
  static constexpr std::array<KeyAction, 4> kActions = {KeyAction::Up, KeyAction::Down,
                                                        KeyAction::Jump, KeyAction::SpeedUp};

  // The key bound to the action, by the engine's key name ("w", "space", "left shift").
  static std::string KeyOf(KeyAction action);
  static std::string_view DefaultKeyOf(KeyAction action);
  // The keys that do the action whatever is bound: an arrow (or right Shift), the controller's.
  static const std::vector<std::string_view>& FixedKeysOf(KeyAction action);

  enum class BindResult { Bound, TakenByAnother, Reserved };
  struct Outcome {
    BindResult result = BindResult::Bound;
    std::optional<KeyAction> holder;  // the action that has the key, when taken
  };
  // Binds the key unless another action (or the menus, or a fixed arrow) has it.
  static Outcome Bind(KeyAction action, std::string_view key);
  static void ResetToDefaults();

  // Whether a key of the action is held now, or went down this frame (and no prompt took it).
  static bool Held(KeyAction action);
  static bool Pressed(KeyAction action);
  // A prompt waiting for a key holds the presses, so that the press that answers it does not
  // also act in the run; it lets go a frame after it is answered, whoever reads the keys first.
  static void HoldPresses(bool held);
  // For the prompt that holds them: the action's key went down this frame.
  static bool PressedAtPrompt(KeyAction action);

  // How the settings screen and the prompts write a key: "W", "Пробел", "Левый Shift".
  static std::string DisplayName(std::string_view key);
  // "Вверх", "Вниз", "Прыжок", "Ускорение".
  static std::string_view ActionName(KeyAction action);
};
