// The SDL_mixer back end: each voice owns one mixer channel that plays a chunk decoded from the
// clip's file (one chunk per file, shared), or, for music, a stream decoded from the file as the
// channel plays. Playheads are tracked from the play start and the pause spans, at the length of
// the decoded sound; pitch 1 only.
#pragma once

#include <SDL_mixer.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/sdl/VorbisStream.h"

namespace engine {

struct SdlAudioOptions {
  std::filesystem::path contentDir;  // content/resources: clips live under Sounds/
  // The dummy audio driver (nothing is heard) and playheads that run on the Advance steps rather
  // than the wall clock, so that a run repeats exactly, as tests need.
  bool offscreen = false;
};

class SdlAudio : public AudioBackend {
 public:
  // Throws std::runtime_error when the machine has no sound device SDL can open.
  explicit SdlAudio(SdlAudioOptions options);
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  // The desktop app's mixer: an SdlAudio, or the headless mixer after one warning when there is
  // no sound device.
  static std::unique_ptr<AudioBackend> OpenOrHeadless(const SdlAudioOptions& options);

  // Sets clip.length to the decoded length. A clip whose file cannot be read logs one warning
  // per file; its voice keeps time at the asset's length but is not heard.
  VoiceId CreateVoice(AudioClip& clip) override;
  void DestroyVoice(VoiceId voice) override;
  void Play(VoiceId voice) override;
  void Stop(VoiceId voice) override;
  void Pause(VoiceId voice) override;
  void Resume(VoiceId voice) override;
  // Volume and pan are heard at once; a change of loop from the next Play, since the mixer
  // cannot change the repeats of a playing channel.
  void Configure(VoiceId voice, const VoiceSettings& settings) override;
  VoiceState State(VoiceId voice) const override;
  double Position(VoiceId voice) const override;
  void Advance(double realSeconds) override;

 private:
  struct Voice {
    Mix_Chunk* chunk = nullptr;  // nullptr when the file could not be read
    // Music: the channel loops silence and this stream writes over it as it plays.
    std::unique_ptr<VorbisStream> stream;
    int channel = -1;
    double length = 0;  // seconds
    VoiceState state = VoiceState::Stopped;
    bool looping = false;      // as the current play started
    double startedAt = 0;      // clock seconds
    double pausedAt = 0;       // clock seconds, while paused
    double pausedSeconds = 0;  // total of this play's pauses
    VoiceSettings settings;
  };

  double Now() const;
  // Seconds played since the start of the current play, pauses left out.
  double Elapsed(const Voice& voice) const;
  bool HasEnded(const Voice& voice) const;
  Mix_Chunk* Chunk(const std::string& resourcePath);
  std::unique_ptr<VorbisStream> Stream(const AudioClip& clip);
  // Starts the channel on a stream; the fill must run before the channel's panning.
  void PlayStream(Voice& voice);
  int TakeChannel();
  Voice* Get(VoiceId voice);
  const Voice* Find(VoiceId voice) const;

  std::filesystem::path _contentDir;
  bool _frameClock;
  double _frameSeconds = 0;                   // sum of Advance steps, the clock of offscreen runs
  int _frequency = 0;                         // device samples per second
  int _bytesPerFrame = 0;                     // one sample of every device channel
  std::map<std::string, Mix_Chunk*> _chunks;  // by resource path; nullptr: unreadable
  std::map<VoiceId, Voice> _voices;
  std::vector<int> _freeChannels;
  int _channelCount = 0;
  VoiceId _nextId = 1;
  bool _pitchWarned = false;
};

}  // namespace engine
