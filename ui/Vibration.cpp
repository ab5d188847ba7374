/*
 * Switches haptics on or off and shows the matching settings button; the choice is static, so a
 * newly started component applies it again.
 */
#include "ui/Vibration.h"

#include "engine/meta/Type.h"
#include "engine/platform/Haptics.h"

void Vibration::Switch(bool isActive) {
  _isActive = isActive;
  engine::Haptics::SetEnabled(isActive);
  // Switching on gives {false, true}: element 0 hides, element 1 shows. A shorter list is allowed.
  const bool shown[] = {!isActive, isActive};
  for (size_t i = 0; i < _vibrationSettingsButtons.size() && i < 2; ++i)
    if (engine::GameObject* button = _vibrationSettingsButtons[i].Get()) button->SetActive(shown[i]);
}

void Vibration::PlayLightHaptic() { engine::Haptics::Play(engine::HapticType::Selection); }

VORN_TYPE(Vibration) {
  t.Base<engine::Component>();
  t.Field("_vibrationSettingsButtons", &Vibration::_vibrationSettingsButtons);
  t.Method("Switch", &Vibration::Switch);
  t.Method("PlayLightHaptic", &Vibration::PlayLightHaptic);
}
