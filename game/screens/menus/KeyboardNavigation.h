// Plays the menus with the keyboard or a game controller: Escape (Start, or B in the menus)
// presses the screen's EscapeButton, the arrows, the D-pad, the stick and Tab move a visible focus
// over the widgets on screen, Enter, Space or A press the focused one (left and right move a
// focused slider), also a dialog's answers. While a run, its intro or a fight is on screen those
// keys belong to the game, so only Escape and Start are taken. Once the keys have moved the
// focus, a new screen gets its first widget focused, until the mouse is used again.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Selectable.h"

class KeyboardNavigation : public engine::Component {
 public:
  // Share of a slider's range one left or right key moves it.
  static constexpr float kSliderStep = 0.1f;

  void OnUpdate() override;

  engine::Selectable* focused() const { return _focused.Get(); }
  // Whether the game, not the menus, owns the arrows and Space now.
  static bool GameTakesKeys();
  // The widgets the focus can reach now, in reading order (top to bottom, then left to right).
  static std::vector<engine::Selectable*> Reachable();

 private:
  static void PressEscapeButton();
  void Navigate(const std::vector<engine::Selectable*>& reachable);
  void MoveFocus(const std::vector<engine::Selectable*>& reachable, engine::Vec2 direction);
  void StepFocus(const std::vector<engine::Selectable*>& reachable, int step);
  void Submit();
  void Focus(engine::Selectable* widget);

  engine::Ref<engine::Selectable> _focused;
  engine::Ref<engine::GameObject> _frame;
  bool _keysInUse = false;
};
