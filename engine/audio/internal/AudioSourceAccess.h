// A source's voice in the back end; the audio system and the engine's tests only.
#pragma once

#include "engine/audio/AudioSource.h"

namespace engine::internal {

struct AudioSourceAccess {
  static VoiceId Voice(const AudioSource& source) { return source._voice; }
  // Pushes the fields and the master volume to the voice when they changed.
  static void SyncVoice(AudioSource& source) { source.SyncVoice(); }
};

}  // namespace engine::internal
