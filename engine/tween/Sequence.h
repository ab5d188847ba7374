// A timeline of tweens, waits and callbacks. Append places an item after everything so far, Join
// starts it together with the previous item. A sequence is filled before it first plays (the
// frame it was made in); a killed sequence changes nothing more and calls no more callbacks.
#pragma once

#include <functional>

#include "engine/tween/Tween.h"

namespace engine {

class Sequence : public TweenControls<Sequence> {
 public:
  Sequence() = default;  // empty; Create() starts a new one
  static Sequence Create();

  // A tween or another sequence that is not yet playing.
  Sequence& Append(const TweenHandle& tween);
  Sequence& Join(const TweenHandle& tween);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> callback);

 private:
  explicit Sequence(std::shared_ptr<SequenceNode> node);
  SequenceNode& sequence() const { return static_cast<SequenceNode&>(*_node); }
};

}  // namespace engine
