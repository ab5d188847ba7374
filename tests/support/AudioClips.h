// Audio clips for tests: only their length matters to the headless back end.
#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"

namespace testing_support {

inline std::shared_ptr<engine::AudioClip> ClipOfLength(float seconds) {
  auto clip = std::make_shared<engine::AudioClip>();
  clip->length = seconds;
  return clip;
}

}  // namespace testing_support
