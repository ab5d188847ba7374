// One registration of a listener on a PriorityEvent (reached as
// PriorityEvent<T>::ListenerController). Two controllers are equal when their listeners are; event,
// priority and one-time flag take no part, which is what removal by listener relies on. Controllers
// live in shared_ptr: the event's list and the caller's handle both hold one.
#pragma once

#include "common/events/IListenerController.h"
#include "common/events/Listener.h"

#include <memory>

namespace com::veltorn::common::events {

// PriorityEvent.h includes this header, so a declaration must do here; the template bodies need
// the full class only when instantiated.
template <typename T>
class PriorityEvent;

// Serves listeners that take the event's argument and listeners that take none: each form has its
// own slot, and Create() leaves the other one absent.
template <typename T = void>
class ListenerController final : public IListenerController,
                                 public std::enable_shared_from_this<ListenerController<T>> {
 public:
  static std::shared_ptr<ListenerController> Create(PriorityEvent<T>& event, Listener<T> listener,
                                                    int priority, bool add) {
    return Make(event, std::move(listener), Listener<>{}, priority, add);
  }
  static std::shared_ptr<ListenerController> Create(PriorityEvent<T>& event, Listener<> listener,
                                                    int priority, bool add) {
    return Make(event, Listener<T>{}, std::move(listener), priority, add);
  }

  void Add() override {
    if (const auto event = _event.lock()) (*event)->Insert(this->shared_from_this(), _priority);
  }
  void Remove() override {
    if (const auto event = _event.lock()) (*event)->Erase(*this);
  }
  // May be called after registration, since Process() reads the flag only once the listener has
  // run.
  ListenerController& OneTime() {
    _oneTime = true;
    return *this;
  }

  // Removing itself here does not disturb the firing: the snapshot keeps the old list, and with it
  // this controller, alive until the loop ends.
  void Process(ListenerParam<T> obj) {
    // An absent listener has a null invoker, which must not be called.
    if (_listener) _listener(obj);
    if (_simpleListener) _simpleListener();
    if (_oneTime) Remove();
  }

  int Priority() const { return _priority; }

  // Both slots count, so a search for a listener without argument does not match one that takes
  // the argument.
  friend bool operator==(const ListenerController& a, const ListenerController& b) {
    return a._listener == b._listener && a._simpleListener == b._simpleListener;
  }

 private:
  // RemoveListener() builds a temporary controller through the private constructor as its search
  // key.
  friend class PriorityEvent<T>;
  // Private, because Add() needs a shared_ptr owner: shared_from_this() throws std::bad_weak_ptr
  // without one.
  ListenerController(std::weak_ptr<PriorityEvent<T>*> event, Listener<T> listener,
                     Listener<> simpleListener, int priority)
      : _event(std::move(event)),
        _listener(std::move(listener)),
        _simpleListener(std::move(simpleListener)),
        _priority(priority) {}

  static std::shared_ptr<ListenerController> Make(PriorityEvent<T>& event, Listener<T> listener,
                                                  Listener<> simpleListener, int priority,
                                                  bool add) {
    std::shared_ptr<ListenerController> controller(new ListenerController(
        event.Anchor(), std::move(listener), std::move(simpleListener), priority));
    if (add) controller->Add();
    return controller;
  }

  // A strong pointer would keep the anchor alive past the event, and Add() would follow a dangling
  // address.
  const std::weak_ptr<PriorityEvent<T>*> _event;
  const Listener<T> _listener;
  const Listener<> _simpleListener;
  // Add() uses it again after a removal, so the listener returns in front of equal priorities
  // already listed.
  const int _priority;
  bool _oneTime = false;
};

// ListenerParam<void> would name a reference to void, so the form without argument is a class of
// its own with a single slot.
template <>
class ListenerController<void> final : public IListenerController,
                                       public std::enable_shared_from_this<ListenerController<>> {
 public:
  static std::shared_ptr<ListenerController> Create(PriorityEvent<void>& event, Listener<> listener,
                                                    int priority, bool add);

  void Add() override;
  void Remove() override;
  ListenerController& OneTime() {
    _oneTime = true;
    return *this;
  }

  void Process() {
    if (_listener) _listener();
    if (_oneTime) Remove();
  }

  int Priority() const { return _priority; }

  friend bool operator==(const ListenerController& a, const ListenerController& b) {
    return a._listener == b._listener;
  }

 private:
  friend class PriorityEvent<void>;
  ListenerController(std::weak_ptr<PriorityEvent<void>*> event, Listener<> listener, int priority)
      : _event(std::move(event)), _listener(std::move(listener)), _priority(priority) {}

  const std::weak_ptr<PriorityEvent<void>*> _event;
  const Listener<> _listener;
  const int _priority;
  bool _oneTime = false;
};

}  // namespace com::veltorn::common::events
