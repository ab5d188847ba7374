/*
 * Registers argument-free listeners through controllers and calls them in turn from a snapshot of
 * the list.
 */
#include "common/events/PriorityEvent.h"

namespace com::veltorn::common::events {

PriorityEvent<>::PriorityEvent(std::string name) : Name(std::move(name)) {}

PriorityEvent<>::Controller PriorityEvent<>::AddListener(Listener<> listener, int priority) {
  return ListenerController::Create(*this, std::move(listener), priority, true);
}

PriorityEvent<>::Controller PriorityEvent<>::AddOneTimeListener(Listener<> listener, int priority) {
  auto controller = AddListener(std::move(listener), priority);
  controller->OneTime();
  return controller;
}

PriorityEvent<>::Controller PriorityEvent<>::AddAndStart(Listener<> listener, int priority) {
  // Runs before the registration, so a firing started inside this call does not yet reach it.
  if (listener) listener();
  return AddListener(std::move(listener), priority);
}

PriorityEvent<>::Controller PriorityEvent<>::CreateListener(Listener<> listener, int priority) {
  return ListenerController::Create(*this, std::move(listener), priority, false);
}

void PriorityEvent<>::RemoveListener(const Listener<>& listener) {
  // The key needs no event and priority 0 is a filler, as equality looks at the listener alone.
  Erase(ListenerController({}, listener, 0));
}

void PriorityEvent<>::Fire() {
  // A listener removed by an earlier one during this loop is still called.
  const auto snapshot = Snapshot();
  for (const auto& entry : *snapshot) entry.second->Process();
}

}  // namespace com::veltorn::common::events
