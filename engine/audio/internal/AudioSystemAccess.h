// How sources join the audio system (while enabled) and count their voices (until released); the
// engine's own code and tests only.
#pragma once

#include "engine/audio/AudioSystem.h"

namespace engine::internal {

struct AudioSystemAccess {
  static void Register(AudioSystem& system, AudioSource& source) { system.Register(source); }
  static void Unregister(AudioSystem& system, AudioSource& source) { system.Unregister(source); }
  static void CountVoice(AudioSystem& system, int delta) { system._voices += delta; }
};

}  // namespace engine::internal
