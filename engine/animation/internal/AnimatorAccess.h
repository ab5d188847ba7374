// Stepping an animator by hand; the animation system and the engine's tests only.
#pragma once

#include "engine/animation/Animator.h"

namespace engine::internal {

struct AnimatorAccess {
  // Advances playback by `seconds` of the animator's time source (before speed).
  static void Advance(Animator& animator, double seconds) { animator.Advance(seconds); }
};

}  // namespace engine::internal
