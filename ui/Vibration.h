// The haptics switch of the settings screen. The switch lasts for the process (it survives scene
// loads) but is not stored: a fresh start always begins with haptics on.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class Vibration : public engine::Component {
 public:
  // Element 0 is shown while haptics are off, element 1 while they are on.
  std::vector<engine::Ref<engine::GameObject>> _vibrationSettingsButtons;

  void OnStart() override { Switch(_isActive); }
  void Switch(bool isActive);
  void PlayLightHaptic();

  static bool IsActive() { return _isActive; }

 private:
  inline static bool _isActive = true;
};
