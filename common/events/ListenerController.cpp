/*
 * Attaches and detaches argument-free listeners in bodies that, not being templates, need the
 * complete PriorityEvent<> and so cannot stand in the header it includes.
 */
#include "common/events/ListenerController.h"

#include "common/events/PriorityEvent.h"

namespace com::veltorn::common::events {

std::shared_ptr<ListenerController<>> ListenerController<>::Create(PriorityEvent<>& event,
                                                                   Listener<> listener,
                                                                   int priority, bool add) {
  std::shared_ptr<ListenerController> controller(
      new ListenerController(event.Anchor(), std::move(listener), priority));
  // Only after the shared_ptr exists can Add() call shared_from_this().
  if (add) controller->Add();
  return controller;
}

void ListenerController<>::Add() {
  if (const auto event = _event.lock()) (*event)->Insert(shared_from_this(), _priority);
}

void ListenerController<>::Remove() {
  // Without an equal entry in the list nothing happens.
  if (const auto event = _event.lock()) (*event)->Erase(*this);
}

}  // namespace com::veltorn::common::events
