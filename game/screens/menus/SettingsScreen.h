// The settings screen: hands its sound and haptics switches to the audio manager and the haptics
// switch of the scene, and sets the music and effects volumes through its sliders.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Slider.h"

class SettingsScreen : public engine::Component {
 public:
  // Element 0 is shown while the switch is off, element 1 while it is on.
  std::vector<engine::Ref<engine::GameObject>> _soundButtons;
  std::vector<engine::Ref<engine::GameObject>> _vibrationButtons;
  engine::Ref<engine::Slider> _musicSlider;
  engine::Ref<engine::Slider> _effectsSlider;

  void OnStart() override;
  void SwitchSound(bool on);
  void SwitchVibration(bool on);
  void SetMusicVolume(float volume);
  void SetEffectsVolume(float volume);
};
