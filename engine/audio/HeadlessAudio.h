// The mixer of tests, CI and headless runs: nothing is heard, but every voice has a playhead
// that runs in real frame time at its pitch, ends or wraps with its clip's length, and keeps
// the settings it was given so that tests can read what would be heard.
#pragma once

#include <map>
#include <string>

#include "engine/audio/AudioBackend.h"

namespace engine {

class HeadlessAudio : public AudioBackend {
 public:
  struct Voice {
    std::string file;
    double length = 0;
    VoiceState state = VoiceState::Stopped;
    double position = 0;
    VoiceSettings settings;
  };

  VoiceId CreateVoice(AudioClip& clip) override;
  void DestroyVoice(VoiceId voice) override;
  void Play(VoiceId voice) override;
  void Stop(VoiceId voice) override;
  void Pause(VoiceId voice) override;
  void Resume(VoiceId voice) override;
  void Configure(VoiceId voice, const VoiceSettings& settings) override;
  VoiceState State(VoiceId voice) const override;
  double Position(VoiceId voice) const override;
  void Advance(double realSeconds) override;

  // The voice as it stands; nullptr for an unknown id.
  const Voice* Find(VoiceId voice) const;
  size_t voiceCount() const { return _voices.size(); }

 private:
  Voice* Get(VoiceId voice);

  std::map<VoiceId, Voice> _voices;
  VoiceId _nextId = 1;
};

}  // namespace engine
