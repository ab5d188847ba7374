// Steps every enabled animator once per frame in the animation phase, in the order they were
// enabled; events may set parameters, start tweens or enable other animators.
#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/System.h"

namespace engine {

class Animator;

class AnimationSystem : public System {
 public:
  FramePhase Phase() const override { return FramePhase::Animation; }
  void Step() override;

  void Add(Animator& animator);
  void Remove(Animator& animator);

 private:
  std::vector<Ref<Animator>> _animators;
};

}  // namespace engine
