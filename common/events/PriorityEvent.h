// A named event whose listeners fire in priority order, on a snapshot of the listener list.
// PriorityEvent<T> fires with one argument, PriorityEvent<> without:
//
//   PriorityEvent<int> scored{"scored"};
//   auto handle = scored.AddListener({this, &ScoreView::OnScored}, Priority::High);
//   scored.Fire(10);
//   handle->Remove();        // or scored.RemoveListener({this, &ScoreView::OnScored})
//
// A kept controller stays usable after its event is gone; Add() and Remove() then do nothing.
// Listeners must not destroy the event's owner while it fires.
#pragma once

#include "common/events/ListenerController.h"
#include "common/events/PrirorityList.h"

#include <memory>
#include <string>
#include <utility>

namespace com::veltorn::common::events {

template <typename T = void>
class PriorityEvent : public PrirorityList<events::ListenerController<T>> {
 public:
  using ListenerController = events::ListenerController<T>;
  using Controller = std::shared_ptr<ListenerController>;

  explicit PriorityEvent(std::string name) : Name(std::move(name)) {}

  const std::string Name;

  Controller AddListener(Listener<T> listener, int priority = 0) {
    return ListenerController::Create(*this, std::move(listener), priority, true);
  }
  Controller AddListener(Listener<> listener, int priority = 0) {
    return ListenerController::Create(*this, std::move(listener), priority, true);
  }
  Controller AddOneTimeListener(Listener<T> listener, int priority = 0) {
    return OneTime(AddListener(std::move(listener), priority));
  }
  Controller AddOneTimeListener(Listener<> listener, int priority = 0) {
    return OneTime(AddListener(std::move(listener), priority));
  }
  Controller CreateListener(Listener<T> listener, int priority = 0) {
    return ListenerController::Create(*this, std::move(listener), priority, false);
  }
  Controller CreateListener(Listener<> listener, int priority = 0) {
    return ListenerController::Create(*this, std::move(listener), priority, false);
  }
  Controller CreateOneTimeListener(Listener<T> listener, int priority = 0) {
    return OneTime(CreateListener(std::move(listener), priority));
  }
  Controller CreateOneTimeListener(Listener<> listener, int priority = 0) {
    return OneTime(CreateListener(std::move(listener), priority));
  }

  // Removes the earliest-firing registration of `listener`, at any priority.
  void RemoveListener(const Listener<T>& listener) {
    Erase(ListenerController({}, listener, Listener<>{}, 0));
  }
  void RemoveListener(const Listener<>& listener) {
    Erase(ListenerController({}, Listener<T>{}, listener, 0));
  }

  void Fire(ListenerParam<T> arg) {
    const auto snapshot = this->Snapshot();
    for (const auto& entry : *snapshot) entry.second->Process(arg);
  }

  // Unregisters every controller; the controllers stay usable and can be added again.
  void ClearListeners() { this->Clear(); }

 private:
  friend ListenerController;

  static Controller OneTime(Controller controller) {
    controller->OneTime();
    return controller;
  }
  std::weak_ptr<PriorityEvent*> Anchor() const { return _anchor; }
  void Insert(Controller controller, int priority) { this->Add(std::move(controller), priority); }
  void Erase(const ListenerController& controller) { this->Remove(controller); }

  // What controllers hold on to; it expires with the event.
  const std::shared_ptr<PriorityEvent*> _anchor = std::make_shared<PriorityEvent*>(this);
};

template <>
class PriorityEvent<void> : public PrirorityList<events::ListenerController<void>> {
 public:
  using ListenerController = events::ListenerController<void>;
  using Controller = std::shared_ptr<ListenerController>;

  explicit PriorityEvent(std::string name);

  const std::string Name;

  Controller AddListener(Listener<> listener, int priority = 0);
  Controller AddOneTimeListener(Listener<> listener, int priority = 0);
  // Calls `listener` once at once, then registers it.
  Controller AddAndStart(Listener<> listener, int priority = 0);
  Controller CreateListener(Listener<> listener, int priority = 0);
  void RemoveListener(const Listener<>& listener);
  void Fire();

 private:
  friend ListenerController;

  std::weak_ptr<PriorityEvent*> Anchor() const { return _anchor; }
  void Insert(Controller controller, int priority) { Add(std::move(controller), priority); }
  void Erase(const ListenerController& controller) { Remove(controller); }

  const std::shared_ptr<PriorityEvent*> _anchor = std::make_shared<PriorityEvent*>(this);
};

}  // namespace com::veltorn::common::events
