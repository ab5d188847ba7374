// Tweens as game code uses them: colour fades, moves, scale punches and plain floats, eased,
// stepped by the TweenSystem after the animators. A tween starts in the frame it is made and reads
// its start value then; a tween bound to an object (SetTarget, or the target of Move, Color, ...)
// stops quietly once that object is destroyed.
#pragma once

#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenNode.h"

namespace engine {

class Transform;

// Shared control of a running tween or sequence; copies control the same one. Empty by default.
class TweenHandle {
 public:
  // Not yet finished and not killed.
  bool IsActive() const { return _node && _node->IsActive(); }
  bool IsComplete() const { return _node && _node->state() == TweenNode::State::Completed; }
  // Stops at once: no more values and no more callbacks. With `complete` the tween first jumps
  // to its end (end values, the callbacks still ahead, OnComplete).
  void Kill(bool complete = false) {
    if (_node) _node->Kill(complete);
  }
  double duration() const { return _node ? _node->duration() : 0; }
  double elapsed() const { return _node ? _node->elapsed() : 0; }
  explicit operator bool() const { return static_cast<bool>(_node); }
  const std::shared_ptr<TweenNode>& node() const { return _node; }

 protected:
  TweenHandle() = default;
  explicit TweenHandle(std::shared_ptr<TweenNode> node) : _node(std::move(node)) {}
  std::shared_ptr<TweenNode> _node;
};

template <typename Self>
class TweenControls : public TweenHandle {
 public:
  Self& OnComplete(std::function<void()> callback) {
    if (_node) _node->onComplete = std::move(callback);
    return static_cast<Self&>(*this);
  }
  // Binds the tween's life to an object: once it is destroyed the tween stops quietly.
  Self& SetTarget(const Object& target) {
    if (_node) _node->SetTarget(&target);
    return static_cast<Self&>(*this);
  }
  // Real time instead of scaled time, so the tween runs on while the game is paused.
  Self& SetUnscaledTime(bool unscaled = true) {
    if (_node) _node->unscaledTime = unscaled;
    return static_cast<Self&>(*this);
  }

 protected:
  using TweenHandle::TweenHandle;
};

class Tween : public TweenControls<Tween> {
 public:
  Tween() = default;

  static Tween Float(std::function<float()> get, std::function<void(float)> set, float to,
                     float seconds);
  static Tween Color(std::function<engine::Color()> get, std::function<void(engine::Color)> set,
                     engine::Color to, float seconds);
  // A renderer or UI graphic with a `color` field or `color()`/`SetColor()`; bound to it.
  template <typename Graphic>
  static Tween Color(Graphic& graphic, engine::Color to, float seconds);
  // Only the alpha of a graphic's colour.
  template <typename Graphic>
  static Tween Fade(Graphic& graphic, float alpha, float seconds);
  // World position; bound to the transform's object.
  static Tween Move(Transform& transform, Vec3 to, float seconds);
  static Tween MoveY(Transform& transform, float y, float seconds);
  static Tween Scale(Transform& transform, Vec3 to, float seconds);
  // Shakes the local scale by `punch` and settles back exactly on the start scale: `vibrato`
  // oscillations, the swings below the start scaled by `elasticity` (0..1), all fading out.
  static Tween PunchScale(Transform& transform, Vec3 punch, float seconds, int vibrato = 10,
                          float elasticity = 1);

  Tween& SetEase(Ease ease);

 private:
  explicit Tween(std::shared_ptr<PropertyTween> node);
  static Tween Start(std::shared_ptr<PropertyTween> node);

  template <typename Graphic>
  static std::function<engine::Color()> ColorGetter(Graphic& graphic) {
    if constexpr (requires { graphic.color(); }) {
      return [&graphic] { return graphic.color(); };
    } else {
      return [&graphic] { return graphic.color; };
    }
  }
  template <typename Graphic>
  static std::function<void(engine::Color)> ColorSetter(Graphic& graphic) {
    if constexpr (requires(engine::Color c) { graphic.SetColor(c); }) {
      return [&graphic](engine::Color c) { graphic.SetColor(c); };
    } else {
      return [&graphic](engine::Color c) { graphic.color = c; };
    }
  }
};

template <typename Graphic>
Tween Tween::Color(Graphic& graphic, engine::Color to, float seconds) {
  static_assert(std::is_base_of_v<Object, Graphic>, "a graphic is a component");
  return Color(ColorGetter(graphic), ColorSetter(graphic), to, seconds).SetTarget(graphic);
}

template <typename Graphic>
Tween Tween::Fade(Graphic& graphic, float alpha, float seconds) {
  static_assert(std::is_base_of_v<Object, Graphic>, "a graphic is a component");
  auto get = ColorGetter(graphic);
  auto set = ColorSetter(graphic);
  return Float([get] { return get().a; },
               [get, set](float a) {
                 engine::Color c = get();
                 c.a = a;
                 set(c);
               },
               alpha, seconds)
      .SetTarget(graphic);
}

}  // namespace engine
