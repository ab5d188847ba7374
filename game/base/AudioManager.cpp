/*
 * Builds the audio sources at creation, one per plain sound and one per clip of a complex sound,
 * then finds them by name to play or stop them. The volumes and the sound switch live in the
 * preference store: the setters write there and ApplyVolumes reads back, so the stored value is
 * the one in force. The sources must exist before OnStart, which applies the stored settings to
 * them.
 */
#include "game/base/AudioManager.h"

#include <algorithm>

#include "engine/audio/AudioListener.h"
#include "engine/core/Random.h"
#include "engine/meta/Type.h"
#include "engine/platform/Prefs.h"
#include "game/base/RunState.h"

engine::AudioSource* ComplexSound::Source() const {
  // With no sources there is no index to draw, so the caller gets nullptr and plays nothing.
  if (source.empty()) return nullptr;
  return source[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(source.size())))]
      .Get();
}

engine::AudioSource& AudioManager::AddSource(const std::shared_ptr<engine::AudioClip>& clip,
                                             float volume, float pitch, float pan, bool loop) {
  auto& source = gameObject().AddComponent<engine::AudioSource>();
  source.playOnAwake = false;
  source.clip = clip;
  // Not yet scaled by the player's settings; ApplyVolumes does that from OnStart.
  source.volume = volume;
  source.pitch = pitch;
  source.panStereo = pan;
  source.loop = loop;
  return source;
}

void AudioManager::InitializeSounds(std::vector<Sound>& list) {
  for (Sound& sound : list)
    sound.source = &AddSource(sound.clip, sound.volume, sound.pitch, sound.stereoPan, sound.loop);
}

void AudioManager::OnCreate() {
  InitializeSounds(sounds);
  for (ComplexSound& complex : complexSounds) {
    // Starts from an empty list so that it ends up with exactly one source per clip, in clip
    // order.
    complex.source.clear();
    for (const auto& clip : complex._clips)
      complex.source.emplace_back(
          &AddSource(clip, complex.volume, complex.pitch, complex.stereoPan, false));
  }
}

void AudioManager::OnStart() {
  if (RunState::quickIntro) Play("MainTheme");
  // Passing the stored flag in writes nothing back; the call is there to set the listener volume
  // and the two buttons.
  SwitchAllAudio(SoundOn());
  ApplyVolumes();
}

namespace {
float StoredVolume(const char* key) {
  // A missing key counts as full volume, and a stored value outside the range is clamped: 1.7
  // reads as 1.
  return std::clamp(engine::Prefs::GetFloat(key, 1.0f), 0.0f, 1.0f);
}
}  // namespace

float AudioManager::MusicVolume() {
  return StoredVolume(kMusicVolumeKey);
}
float AudioManager::EffectsVolume() {
  return StoredVolume(kEffectsVolumeKey);
}
bool AudioManager::SoundOn() {
  // Sound counts as on until a 0 has been stored.
  return engine::Prefs::GetInt(kSoundOnKey, 1) != 0;
}

void AudioManager::SetMusicVolume(float volume) {
  engine::Prefs::SetFloat(kMusicVolumeKey, std::clamp(volume, 0.0f, 1.0f));
  ApplyVolumes();
}

void AudioManager::SetEffectsVolume(float volume) {
  engine::Prefs::SetFloat(kEffectsVolumeKey, std::clamp(volume, 0.0f, 1.0f));
  ApplyVolumes();
}

// Works from each sound's own volume, not from the source's current one, so repeated calls do not
// compound: a music sound of 0.8 with a stored volume of 0.5 gives 0.4 every time.
void AudioManager::ApplyVolumes() {
  const float music = MusicVolume();
  const float effects = EffectsVolume();
  for (Sound& sound : sounds)
    if (engine::AudioSource* source = sound.source.Get())
      source->volume = sound.volume * (sound.music ? music : effects);
  for (ComplexSound& complex : complexSounds)
    for (const auto& source : complex.source)
      if (engine::AudioSource* played = source.Get()) played->volume = complex.volume * effects;
}

void AudioManager::Play(const std::string& name) {
  if (engine::AudioSource* source = SoundSource(name)) source->Play();
}

void AudioManager::Stop(const std::string& name) {
  if (engine::AudioSource* source = SoundSource(name)) source->Stop();
}

void AudioManager::PlayComplex(const std::string& name) {
  if (engine::AudioSource* source = SoundSourceFromComplex(name)) source->Play();
}

// The first match wins if two sounds share a name. A match whose source is gone also gives
// nullptr, but without the warning.
engine::AudioSource* AudioManager::SoundSource(const std::string& name) {
  for (Sound& sound : sounds)
    if (sound.name == name) return sound.source.Get();
  engine::Log::Warning("Sound: " + name + " not found!");
  return nullptr;
}

// Each call draws afresh, so two plays of the same name may use different sources.
engine::AudioSource* AudioManager::SoundSourceFromComplex(const std::string& name) {
  for (ComplexSound& complex : complexSounds)
    if (complex.Name() == name) return complex.Source();
  engine::Log::Warning("Complex sound: " + name + " not found!");
  return nullptr;
}

void AudioManager::SwitchAllAudio(bool isAudioPlayable) {
  // Muting at the listener leaves the volumes of the sources alone, so turning sound on again
  // needs no recalculation.
  engine::AudioListener::volume = isAudioPlayable ? 1.0f : 0.0f;
  // Written only when it differs from the saved flag, which spares a write at every start.
  if (SoundOn() != isAudioPlayable) engine::Prefs::SetInt(kSoundOnKey, isAudioPlayable ? 1 : 0);
  // Sound off shows element 0 and hides element 1; sound on does the reverse. A list shorter than
  // two is accepted, and elements past the second are left as they are.
  const bool shown[] = {!isAudioPlayable, isAudioPlayable};
  for (size_t i = 0; i < _soundSettingsButtons.size() && i < 2; ++i)
    if (engine::GameObject* button = _soundSettingsButtons[i].Get()) button->SetActive(shown[i]);
}

VORN_TYPE(Sound) {
  t.Field("name", &Sound::name);
  t.Field("clip", &Sound::clip);
  t.Field("volume", &Sound::volume);
  t.Field("pitch", &Sound::pitch);
  t.Field("stereoPan", &Sound::stereoPan);
  t.Field("loop", &Sound::loop);
  t.Field("music", &Sound::music);
}

// The source list is not registered, since OnCreate fills it from the clips.
VORN_TYPE(ComplexSound) {
  t.Field("_name", &ComplexSound::_name);
  t.Field("volume", &ComplexSound::volume);
  t.Field("pitch", &ComplexSound::pitch);
  t.Field("stereoPan", &ComplexSound::stereoPan);
  t.Field("_clips", &ComplexSound::_clips);
}

VORN_TYPE(AudioManager) {
  t.Base<engine::Component>();
  t.Field("_soundSettingsButtons", &AudioManager::_soundSettingsButtons);
  t.Field("complexSounds", &AudioManager::complexSounds);
  t.Field("sounds", &AudioManager::sounds);
  t.Method("SwitchAllAudio", &AudioManager::SwitchAllAudio);
  t.Method("SetMusicVolume", &AudioManager::SetMusicVolume);
  t.Method("SetEffectsVolume", &AudioManager::SetEffectsVolume);
  t.Method("Play", &AudioManager::Play);
  t.Method("Stop", &AudioManager::Stop);
}
