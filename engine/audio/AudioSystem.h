// Drives the mixer once per frame: brings every enabled source's voice in line with its fields
// and the master volume, then advances the mixer by the real frame time. Headless by default;
// the desktop app installs its SDL_mixer back end before any source plays.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/core/System.h"

namespace engine {

class AudioSource;
namespace internal {
struct AudioSystemAccess;
}

class AudioSystem : public System {
 public:
  AudioSystem();

  static AudioSystem& Current();

  FramePhase Phase() const override { return FramePhase::Audio; }
  void Step() override;

  AudioBackend& backend() { return *_backend; }
  // Throws std::logic_error once a source holds a voice of the current back end.
  void SetBackend(std::unique_ptr<AudioBackend> backend);

 private:
  friend struct internal::AudioSystemAccess;
  void Register(AudioSource& source);
  void Unregister(AudioSource& source);

  std::unique_ptr<AudioBackend> _backend;
  std::vector<AudioSource*> _sources;
  int _voices = 0;
};

}  // namespace engine
