// The seam to the sound mixer. A voice plays one clip; the engine creates one per audio source
// and drives it with these calls. The headless implementation (HeadlessAudio.h) tracks playheads;
// the SDL_mixer one plays the files.
#pragma once

#include <cstdint>

namespace engine {

struct AudioClip;

using VoiceId = uint32_t;
constexpr VoiceId kNoVoice = 0;

enum class VoiceState { Stopped, Playing, Paused };

struct VoiceSettings {
  float volume = 1;  // 0..1 as heard: the master volume is already applied
  float pan = 0;     // -1 left .. 1 right
  float pitch = 1;   // playback speed factor
  bool loop = false;

  bool operator==(const VoiceSettings&) const = default;
};

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  // A stopped voice for the clip. A back end that decodes the file sets clip.length to the
  // real length here.
  virtual VoiceId CreateVoice(AudioClip& clip) = 0;
  virtual void DestroyVoice(VoiceId voice) = 0;

  virtual void Play(VoiceId voice) = 0;  // from the start
  virtual void Stop(VoiceId voice) = 0;  // back to the start
  virtual void Pause(VoiceId voice) = 0;
  virtual void Resume(VoiceId voice) = 0;
  virtual void Configure(VoiceId voice, const VoiceSettings& settings) = 0;

  // A non-looping voice stops by itself at the end of its clip; a looping one wraps.
  virtual VoiceState State(VoiceId voice) const = 0;
  virtual double Position(VoiceId voice) const = 0;  // seconds into the clip

  // Once per frame with the real (unscaled) seconds since the previous call: sound does not
  // stop when the game's time scale does.
  virtual void Advance(double realSeconds) = 0;
};

}  // namespace engine
