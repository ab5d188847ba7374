/*
 * Builds timelines by passing each item to a shared SequenceNode, which decides whether it can
 * still be placed. Create registers the node with the TweenSystem at once, so items have to be
 * added before its first step. A refused item is logged and the chain goes on, while an empty
 * Sequence ignores the calls without a warning.
 */
#include "engine/tween/Sequence.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenSystem.h"

namespace engine {

namespace {

void WarnUnplaced() {
  Log::Warning(
      "Sequence: an item is ignored: the sequence already plays, or the tween plays already or "
      "belongs to another sequence");
}

}  // namespace

Sequence::Sequence(std::shared_ptr<SequenceNode> node) : TweenControls(std::move(node)) {}

Sequence Sequence::Create() {
  auto node = std::make_shared<SequenceNode>();
  Application::Current().GetSystem<TweenSystem>().Add(node);
  return Sequence(std::move(node));
}

Sequence& Sequence::Append(const TweenHandle& tween) {
  if (_node && !sequence().Append(tween.node())) WarnUnplaced();
  return *this;
}

Sequence& Sequence::Join(const TweenHandle& tween) {
  if (_node && !sequence().Join(tween.node())) WarnUnplaced();
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  if (_node && !sequence().AppendInterval(seconds)) WarnUnplaced();
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  // The callback becomes a node of zero length, so whatever is appended next starts at the same
  // moment.
  if (_node && !sequence().Append(std::make_shared<CallbackNode>(std::move(callback))))
    WarnUnplaced();
  return *this;
}

}  // namespace engine
