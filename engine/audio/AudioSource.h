// Plays a clip at a volume, pitch and stereo pan, once or looping. Changes to the fields are
// heard from the next frame; the playhead runs in real time, so pausing the game does not pause
// sound (call Pause for that). Disabling the source or its object stops it.
#pragma once

#include <memory>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

namespace internal {
struct AudioSourceAccess;
}

class AudioSource : public Component {
 public:
  std::shared_ptr<AudioClip> clip;
  float volume = 1;     // 0..1, before the master volume
  float pitch = 1;      // playback speed factor
  float panStereo = 0;  // -1 left .. 1 right
  bool loop = false;
  bool playOnAwake = true;  // play whenever the source becomes enabled with a clip

  // From the start; a clip changed since the last play is picked up here.
  void Play();
  void Stop();
  void Pause();
  void UnPause();
  // False while stopped or paused.
  bool isPlaying() const;
  // Seconds into the clip; 0 when stopped.
  float time() const;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend struct internal::AudioSourceAccess;
  void SyncVoice();
  AudioBackend* Backend() const;
  VoiceSettings Wanted() const;

  VoiceId _voice = kNoVoice;
  const AudioClip* _voiceClip = nullptr;  // the clip the voice was made for
  VoiceSettings _applied;
};

}  // namespace engine
