// The ear of the scene. Its master volume belongs to the process: it scales every source as
// heard, survives scene loads, is never stored, and stops or pauses nothing.
#pragma once

#include "engine/core/Component.h"

namespace engine {

class AudioListener : public Component {
 public:
  // 0 (silent) .. 1; applied to every voice once per frame.
  static inline float volume = 1;
};

}  // namespace engine
