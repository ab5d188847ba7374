/*
 * Gives each source one mixer voice and keeps it in line with the source's fields. Play creates
 * the voice on first use; it then survives stops and disables until another clip is played or
 * OnDestroy releases it. While enabled, the source is registered with the audio system, whose step
 * calls SyncVoice once per frame. Every voice created or destroyed here is also counted in the
 * system.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/internal/AudioSystemAccess.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/meta/Type.h"

namespace engine {

VORN_TYPE(AudioSource) {
  t.Base<Component>();
  t.Field("clip", &AudioSource::clip);
  t.Field("volume", &AudioSource::volume);
  t.Field("pitch", &AudioSource::pitch);
  t.Field("panStereo", &AudioSource::panStereo);
  t.Field("loop", &AudioSource::loop);
  t.Field("playOnAwake", &AudioSource::playOnAwake);
  t.Method("Play", &AudioSource::Play);
  t.Method("Stop", &AudioSource::Stop);
  t.Method("Pause", &AudioSource::Pause);
  t.Method("UnPause", &AudioSource::UnPause);
}

AudioBackend* AudioSource::Backend() const {
  auto* system = Application::Current().FindSystem<AudioSystem>();
  return system ? &system->backend() : nullptr;
}

// Both factors are clamped before they are multiplied: volume 1.5 with master 0.5 gives 0.5, not
// 0.75. Pitch and loop pass through unchanged.
VoiceSettings AudioSource::Wanted() const {
  const float master = std::clamp(AudioListener::volume, 0.0f, 1.0f);
  return {std::clamp(volume, 0.0f, 1.0f) * master, std::clamp(panStereo, -1.0f, 1.0f), pitch, loop};
}

void AudioSource::Play() {
  if (!isActiveAndEnabled()) {
    Log::Warningf("AudioSource on \"{}\" cannot play while disabled", gameObject().name);
    return;
  }
  if (!clip) {
    Log::Warningf("AudioSource on \"{}\" has no clip to play", gameObject().name);
    return;
  }
  AudioSystem& system = AudioSystem::Current();
  AudioBackend& backend = system.backend();
  // A voice plays the one clip it was created for, so a different clip needs a new voice; the same
  // clip reuses the old one.
  if (_voice != kNoVoice && _voiceClip != clip.get()) {
    backend.DestroyVoice(_voice);
    internal::AudioSystemAccess::CountVoice(system, -1);
    _voice = kNoVoice;
  }
  if (_voice == kNoVoice) {
    _voice = backend.CreateVoice(*clip);
    _voiceClip = clip.get();
    internal::AudioSystemAccess::CountVoice(system, 1);
    _applied = Wanted();
    backend.Configure(_voice, _applied);
  }
  // A disabled source gets no per-frame sync, so a reused voice may hold old settings; they are
  // brought up to date before it starts. For a voice just created this finds nothing to do.
  SyncVoice();
  backend.Play(_voice);
}

void AudioSource::Stop() {
  if (_voice != kNoVoice) Backend()->Stop(_voice);
}

void AudioSource::Pause() {
  if (_voice != kNoVoice) Backend()->Pause(_voice);
}

void AudioSource::UnPause() {
  if (_voice != kNoVoice) Backend()->Resume(_voice);
}

bool AudioSource::isPlaying() const {
  return _voice != kNoVoice && Backend()->State(_voice) == VoiceState::Playing;
}

float AudioSource::time() const {
  return _voice == kNoVoice ? 0 : static_cast<float>(Backend()->Position(_voice));
}

void AudioSource::SyncVoice() {
  if (_voice == kNoVoice) return;
  const VoiceSettings wanted = Wanted();
  if (wanted == _applied) return;
  _applied = wanted;
  Backend()->Configure(_voice, wanted);
}

void AudioSource::OnEnable() {
  internal::AudioSystemAccess::Register(AudioSystem::Current(), *this);
  if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
  // Stops the voice but keeps it, still counted, so that enabling and playing again can reuse it.
  Stop();
  if (auto* system = Application::Current().FindSystem<AudioSystem>())
    internal::AudioSystemAccess::Unregister(*system, *this);
}

void AudioSource::OnDestroy() {
  if (_voice == kNoVoice) return;
  // FindSystem returns null where AudioSystem::Current() would create the system, so teardown
  // never brings up a new one.
  if (auto* system = Application::Current().FindSystem<AudioSystem>()) {
    system->backend().DestroyVoice(_voice);
    internal::AudioSystemAccess::CountVoice(*system, -1);
  }
  _voice = kNoVoice;
}

}  // namespace engine
