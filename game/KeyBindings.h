// The keys of the hero's actions on a keyboard: one key each, chosen on the settings screen and
// kept in the preference store, no key for two actions. The arrows always steer and jump as
// well, and the keys the menus and the window take (Escape, Tab, Enter, F3, F11) stay theirs.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

enum class KeyAction { Up, Down, Jump, SpeedUp };

class KeyBindings {
 public:
  static constexpr std::array<KeyAction, 4> kActions = {KeyAction::Up, KeyAction::Down,
                                                        KeyAction::Jump, KeyAction::SpeedUp};

  // The key bound to the action, by the engine's key name ("w", "space", "left shift").
  static std::string KeyOf(KeyAction action);
  static std::string_view DefaultKeyOf(KeyAction action);
  // The arrow (or other key) that does the action whatever is bound; empty when there is none.
  static std::string_view FixedKeyOf(KeyAction action);

  enum class BindResult { Bound, TakenByAnother, Reserved };
  struct Outcome {
    BindResult result = BindResult::Bound;
    std::optional<KeyAction> holder;  // the action that has the key, when taken
  };
  // Binds the key unless another action (or the menus, or a fixed arrow) has it.
  static Outcome Bind(KeyAction action, std::string_view key);
  static void ResetToDefaults();

  // Whether a key of the action is held now, or went down this frame.
  static bool Held(KeyAction action);
  static bool Pressed(KeyAction action);

  // How the settings screen and the prompts write a key: "W", "Пробел", "Левый Shift".
  static std::string DisplayName(std::string_view key);
  // "Вверх", "Вниз", "Прыжок", "Ускорение".
  static std::string_view ActionName(KeyAction action);
};
