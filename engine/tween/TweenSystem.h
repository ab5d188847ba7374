// Steps the running tweens and sequences once per frame, after the animators, in the order they
// were made; finished ones are dropped. Scaled time (frozen at time scale 0) unless a tween
// asks for real time.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/System.h"
#include "engine/tween/TweenNode.h"

namespace engine {

class TweenSystem : public System {
 public:
  TweenSystem();

  FramePhase Phase() const override { return FramePhase::Tweens; }
  void Step() override;

  // A new top-level tween; it plays from this frame's step on (or the next, when added in a step).
  void Add(std::shared_ptr<TweenNode> node);
  // Stops every tween, with no callbacks.
  void KillAll();
  // Tweens still playing or waiting to play, nested ones not counted.
  size_t activeCount() const;

 private:
  struct Running {
    std::shared_ptr<TweenNode> node;
    double seconds = 0;  // local time so far
  };
  std::vector<Running> _running;
  std::vector<Running> _added;  // during a step, played from the next one
  bool _stepping = false;
};

}  // namespace engine
