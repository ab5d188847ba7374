/*
 * Connects the settings widgets with the audio manager and the vibration switch. OnStart hands
 * over the button pairs and sets buttons and sliders to the present state; afterwards the
 * registered methods pass the player's changes on. The screen keeps no copy of a setting.
 */
#include "game/screens/menus/SettingsScreen.h"

#include "engine/core/World.h"
#include "engine/meta/Type.h"
#include "game/base/AudioManager.h"
#include "game/base/Vibration.h"

void SettingsScreen::OnStart() {
  if (AudioManager* audio = AudioManager::Instance()) {
    // The buttons are handed over before the switch is set, so that setting it to its present
    // state can reach them.
    audio->_soundSettingsButtons = _soundButtons;
    audio->SwitchAllAudio(AudioManager::SoundOn());
  }
  if (Vibration* vibration = engine::FindObjectOfType<Vibration>()) {
    vibration->_vibrationSettingsButtons = _vibrationButtons;
    vibration->Switch(Vibration::IsActive());
  }
  // The slider takes the present volume without notifying, so showing it does not count as a
  // change by the player. The volume is read statically, hence also without an audio manager.
  if (engine::Slider* slider = _musicSlider.Get())
    slider->SetValueWithoutNotify(AudioManager::MusicVolume());
  if (engine::Slider* slider = _effectsSlider.Get())
    slider->SetValueWithoutNotify(AudioManager::EffectsVolume());
}

void SettingsScreen::SwitchSound(bool on) {
  if (AudioManager* audio = AudioManager::Instance()) audio->SwitchAllAudio(on);
}

// The switch is looked up at each call; a scene without one ignores the change.
void SettingsScreen::SwitchVibration(bool on) {
  if (Vibration* vibration = engine::FindObjectOfType<Vibration>()) vibration->Switch(on);
}

void SettingsScreen::SetMusicVolume(float volume) {
  if (AudioManager* audio = AudioManager::Instance()) audio->SetMusicVolume(volume);
}

void SettingsScreen::SetEffectsVolume(float volume) {
  if (AudioManager* audio = AudioManager::Instance()) audio->SetEffectsVolume(volume);
}

VORN_TYPE(SettingsScreen) {
  t.Base<engine::Component>();
  t.Field("_soundButtons", &SettingsScreen::_soundButtons);
  t.Field("_vibrationButtons", &SettingsScreen::_vibrationButtons);
  t.Field("_musicSlider", &SettingsScreen::_musicSlider);
  t.Field("_effectsSlider", &SettingsScreen::_effectsSlider);
  t.Method("SwitchSound", &SettingsScreen::SwitchSound);
  t.Method("SwitchVibration", &SettingsScreen::SwitchVibration);
  t.Method("SetMusicVolume", &SettingsScreen::SetMusicVolume);
  t.Method("SetEffectsVolume", &SettingsScreen::SetEffectsVolume);
}
