// The haptics switch of the settings screen. It is stored, so a game started with haptics off
// stays without them.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class Vibration : public engine::Component {
 public:
  // Element 0 is shown while haptics are off, element 1 while they are on.
  std::vector<engine::Ref<engine::GameObject>> _vibrationSettingsButtons;

  void OnStart() override;
  void Switch(bool isActive);
  void PlayLightHaptic();

  static bool IsActive() { return _isActive; }

  static constexpr const char* kVibrationOnKey = "VibrationOn";

 private:
  inline static bool _isActive = true;
};
