// What plays haptic feedback: rumble in the SDL back end, a recorder in headless runs.
#pragma once

#include "engine/platform/HapticType.h"

namespace engine {

class HapticsBackend {
 public:
  virtual ~HapticsBackend() = default;
  // Called only while haptics are enabled.
  virtual void Play(HapticType type) = 0;
};

}  // namespace engine
