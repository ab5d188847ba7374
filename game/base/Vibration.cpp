/*
 * Keeps the stored preference, the engine's haptics and the two settings buttons in step; OnStart
 * and later changes both go through Switch.
 */
#include "game/base/Vibration.h"

#include "engine/meta/Type.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/Prefs.h"

void Vibration::OnStart() {
  Switch(engine::Prefs::GetInt(kVibrationOnKey, _isActive ? 1 : 0) != 0);
}

void Vibration::Switch(bool isActive) {
  _isActive = isActive;
  // A missing key reads as 1, so switching on with nothing stored writes nothing, while switching
  // off stores 0.
  if (engine::Prefs::GetInt(kVibrationOnKey, 1) != (isActive ? 1 : 0))
    engine::Prefs::SetInt(kVibrationOnKey, isActive ? 1 : 0);
  engine::Haptics::SetEnabled(isActive);
  // Indexed like the buttons: off gives {true, false}, so element 0 shows.
  const bool shown[] = {!isActive, isActive};
  for (size_t i = 0; i < _vibrationSettingsButtons.size() && i < 2; ++i)
    if (engine::GameObject* button = _vibrationSettingsButtons[i].Get())
      button->SetActive(shown[i]);
}

void Vibration::PlayLightHaptic() {
  engine::Haptics::Play(engine::HapticType::Selection);
}

VORN_TYPE(Vibration) {
  t.Base<engine::Component>();
  t.Field("_vibrationSettingsButtons", &Vibration::_vibrationSettingsButtons);
  t.Method("Switch", &Vibration::Switch);
  t.Method("PlayLightHaptic", &Vibration::PlayLightHaptic);
}
