// All sound of the game: one audio source per named sound, played, stopped or handed out by name.
#pragma once

#include <string>
#include <vector>

#include "game/base/Singleton.h"
#include "game/base/ComplexSound.h"
#include "game/base/Sound.h"

class AudioManager : public Singleton<AudioManager> {
 public:
  // Element 0 is shown while sound is off, element 1 while it is on.
  std::vector<engine::Ref<engine::GameObject>> _soundSettingsButtons;
  std::vector<ComplexSound> complexSounds;
  std::vector<Sound> sounds;

  void OnCreate() override;
  void OnStart() override;

  void Play(const std::string& name);
  void Stop(const std::string& name);
  void PlayComplex(const std::string& name);
  // The named sound's source, or nullptr (with a warning) when no sound has that name.
  engine::AudioSource* SoundSource(const std::string& name);
  // The master volume is process-wide and also stored, so a muted game starts muted.
  void SwitchAllAudio(bool isAudioPlayable);
  // Stored volumes, 0..1, scaling each source's own volume: music sounds by the first,
  // everything else (complex sounds included) by the second.
  void SetMusicVolume(float volume);
  void SetEffectsVolume(float volume);
  static float MusicVolume();
  static float EffectsVolume();
  static bool SoundOn();

  static constexpr const char* kSoundOnKey = "SoundOn";
  static constexpr const char* kMusicVolumeKey = "MusicVolume";
  static constexpr const char* kEffectsVolumeKey = "EffectsVolume";
  void InitializeSounds(std::vector<Sound>& list);

 private:
  engine::AudioSource* SoundSourceFromComplex(const std::string& name);
  void ApplyVolumes();
  engine::AudioSource& AddSource(const std::shared_ptr<engine::AudioClip>& clip, float volume,
                                 float pitch, float pan, bool loop);
};
