// Engine internals of the tweening library: the nodes that tween handles share. A node plays
// forward only, from local time 0 to its duration; a sequence node places children on a timeline.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

namespace engine {

class TweenNode {
 public:
  enum class State { Waiting, Playing, Completed, Killed };

  explicit TweenNode(double durationSeconds)
      : _duration(durationSeconds < 0 ? 0 : durationSeconds) {}
  virtual ~TweenNode() = default;
  TweenNode(const TweenNode&) = delete;
  TweenNode& operator=(const TweenNode&) = delete;

  // Moves playback to `seconds` of local time; starts the node on its first move and completes it
  // (end values exactly, then OnComplete) once `seconds` reaches the duration.
  void AdvanceTo(double seconds);
  // Stops without further values or callbacks; with `complete` it first jumps to the end.
  void Kill(bool complete);

  double duration() const { return _duration; }
  double elapsed() const { return _elapsed; }
  State state() const { return _state; }
  bool IsActive() const { return _state == State::Waiting || _state == State::Playing; }
  // False once the object the node is bound to has been destroyed.
  virtual bool TargetsAlive() const;

  void SetTarget(const Object* target);
  std::function<void()> onComplete;
  bool unscaledTime = false;
  bool nested = false;  // placed in a sequence, which plays it

 protected:
  virtual void Begin() {}
  // Applies local time `seconds` (0..duration); the node is playing.
  virtual void Apply(double seconds) = 0;
  double _duration;

 private:
  State _state = State::Waiting;
  double _elapsed = 0;
  Ref<Object> _target;
  bool _hasTarget = false;
};

// A value driven from its start (read when the tween starts) towards an end value.
class PropertyTween : public TweenNode {
 public:
  // `begin` reads the start value; `apply` sets the value at an eased progress (exactly 1 at the
  // end).
  PropertyTween(double durationSeconds, std::function<void()> begin,
                std::function<void(float progress)> apply)
      : TweenNode(durationSeconds), _begin(std::move(begin)), _apply(std::move(apply)) {}

  Ease ease = kDefaultEase;

 protected:
  void Begin() override { _begin(); }
  void Apply(double seconds) override;

 private:
  std::function<void()> _begin;
  std::function<void(float)> _apply;
};

// A callback placed on a sequence's timeline.
class CallbackNode : public TweenNode {
 public:
  explicit CallbackNode(std::function<void()> callback)
      : TweenNode(0), _callback(std::move(callback)) {}

 protected:
  void Begin() override {
    if (_callback) _callback();
  }
  void Apply(double) override {}

 private:
  std::function<void()> _callback;
};

class SequenceNode : public TweenNode {
 public:
  SequenceNode() : TweenNode(0) {}

  // Returns false (and changes nothing) once the sequence has started playing.
  bool Append(std::shared_ptr<TweenNode> child);
  bool Join(std::shared_ptr<TweenNode> child);
  bool AppendInterval(double seconds);
  bool TargetsAlive() const override;

 protected:
  void Apply(double seconds) override;

 private:
  struct Item {
    double start;
    std::shared_ptr<TweenNode> node;
  };
  bool Place(double start, std::shared_ptr<TweenNode> child);
  std::vector<Item> _items;  // by start time
  double _lastStart = 0;
};

}  // namespace engine
