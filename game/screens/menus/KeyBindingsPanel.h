// The keys part of the settings screen: a button for each action shows its key; pressing one
// waits for the next key, which is bound unless another action (or the menus) has it, as the
// status line then says. Escape stops the wait; the reset button puts the default keys back.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Text.h"
#include "game/base/KeyBindings.h"

class KeyBindingsPanel : public engine::Component {
 public:
  // While a button waits for its key the menus leave the keyboard alone.
  inline static bool IsListening = false;

  std::vector<engine::Ref<engine::Text>> _keyLabels;  // one for each action, in KeyAction order
  engine::Ref<engine::Text> _status;

  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

  // Waits for the key of the action with that index (the buttons pass it).
  void Listen(int action);
  void ResetToDefaults();

 private:
  void StopListening();
  void ShowKeys();
  void Say(const std::string& text);
  void TakeKey(const std::string& key);

  std::optional<KeyAction> _listening;
  long long _listenedFrame = -1;  // the key that asked to listen is not the key bound
};
