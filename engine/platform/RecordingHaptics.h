// The headless haptics back end: remembers what would have been felt, in order.
#pragma once

#include <vector>

#include "engine/platform/HapticsBackend.h"

namespace engine {

class RecordingHaptics : public HapticsBackend {
 public:
  void Play(HapticType type) override { _played.push_back(type); }

  const std::vector<HapticType>& Played() const { return _played; }
  void Clear() { _played.clear(); }

 private:
  std::vector<HapticType> _played;
};

}  // namespace engine
