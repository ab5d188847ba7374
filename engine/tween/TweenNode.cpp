/*
 * Plays nodes forward: AdvanceTo takes a node from Waiting through Playing to Completed or Killed,
 * and the node types supply Begin and Apply. A sequence's Apply calls AdvanceTo on its children
 * with the time since their start, so nested nodes follow the same rules. Callbacks can kill the
 * node that is running, which is why the state is checked again after Begin and Apply.
 */
#include "engine/tween/TweenNode.h"

#include <algorithm>

namespace engine {

void TweenNode::SetTarget(const Object* target) {
  _target = const_cast<Object*>(target);
  // Tells a node that was never bound from one whose object is gone, as the reference alone reads
  // empty in both cases.
  _hasTarget = target != nullptr;
}

bool TweenNode::TargetsAlive() const {
  return !_hasTarget || _target;
}

void TweenNode::AdvanceTo(double seconds) {
  if (!IsActive()) return;
  if (!TargetsAlive()) {
    _state = State::Killed;  // the target is gone: stop quietly
    return;
  }
  if (_state == State::Waiting) {
    _state = State::Playing;
    Begin();
    if (_state != State::Playing) return;  // killed from inside a callback
  }
  // Time never runs back, and an overshoot stops at the duration.
  _elapsed = std::max(_elapsed, std::min(seconds, _duration));
  Apply(_elapsed);
  if (_state != State::Playing || seconds < _duration) return;
  _state = State::Completed;
  if (onComplete) onComplete();
}

void TweenNode::Kill(bool complete) {
  if (!IsActive()) return;
  if (complete) AdvanceTo(_duration);
  _state = State::Killed;
}

void PropertyTween::Apply(double seconds) {
  const bool atEnd = seconds >= _duration;
  // With a duration of 0, atEnd is true from the start, so the division is never reached.
  const float linear = atEnd ? 1.0f : static_cast<float>(seconds / _duration);
  _apply(atEnd ? 1.0f : Evaluate(ease, linear));
}

bool SequenceNode::Place(double start, std::shared_ptr<TweenNode> child) {
  if (state() != State::Waiting || !child || child->nested || child->state() != State::Waiting)
    return false;
  child->nested = true;
  _items.push_back({start, child});
  _lastStart = start;
  // Joining a 3 s tween to a 2 s one placed at 0 raises the duration to 3, where the next Append
  // starts.
  _duration = std::max(_duration, start + child->duration());
  return true;
}

bool SequenceNode::Append(std::shared_ptr<TweenNode> child) {
  return Place(_duration, std::move(child));
}

bool SequenceNode::Join(std::shared_ptr<TweenNode> child) {
  return Place(_lastStart, std::move(child));
}

bool SequenceNode::AppendInterval(double seconds) {
  if (state() != State::Waiting) return false;
  _lastStart = _duration;
  _duration += std::max(0.0, seconds);
  return true;
}

bool SequenceNode::TargetsAlive() const {
  if (!TweenNode::TargetsAlive()) return false;
  return std::all_of(_items.begin(), _items.end(), [](const Item& item) {
    return !item.node->IsActive() || item.node->TargetsAlive();
  });
}

void SequenceNode::Apply(double seconds) {
  // Items are in start order, so a large step passes them (and their callbacks) in time order.
  for (const Item& item : _items) {
    if (state() != State::Playing) return;  // a callback killed the sequence
    if (seconds < item.start) return;
    item.node->AdvanceTo(seconds - item.start);
  }
}

}  // namespace engine
