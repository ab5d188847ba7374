// A named value that fires its change event with the new value each time it really changes:
//
//   GenericFlag<float> progress{"progress", 0};
//   progress.AddListener({this, &ProgressView::OnProgress});   // called now, then on each change
//   progress.SetState(0.5f);
//
// Values are neither copied nor moved: listeners and derived flags hold their address.
// An absent name is the empty text.
#pragma once

#include "common/events/PriorityEvent.h"
#include "common/flags/IFlag.h"
#include "common/flags/ValueEquality.h"

#include <memory>
#include <string>
#include <utility>

namespace com::veltorn::common::flags {

template <typename T>
class ChangingValue : public IFlag<T> {
 public:
  ChangingValue(const ChangingValue&) = delete;
  ChangingValue& operator=(const ChangingValue&) = delete;

  const std::string& Name() const override { return _name; }
  const T& Value() const override { return _state; }
  void Value(T value) { SetInnerState(std::move(value), true); }

  std::shared_ptr<events::IListenerController> AddListener(events::Listener<T> listener,
                                                           bool run = true,
                                                           int priority = 0) override {
    if (run && listener) {
      const T current = _state;  // the listener may write the value from inside this call
      listener(current);
    }
    return _event.AddListener(std::move(listener), priority);
  }
  void RemoveListener(const events::Listener<T>& listener) override {
    _event.RemoveListener(listener);
  }
  std::shared_ptr<events::IListenerController> AddListener(events::Listener<> listener,
                                                           bool run = true) {
    if (run && listener) listener();
    return _event.AddListener(std::move(listener), 0);
  }
  void RemoveListener(const events::Listener<>& listener) { _event.RemoveListener(listener); }

  // Notifies with the current value even though nothing changed.
  void RaiseEvent() {
    const T current = _state;
    _event.Fire(current);
  }

 protected:
  ChangingValue(std::string name, T value)
      : _event(name + " changed"), _state(std::move(value)), _name(std::move(name)) {}

  void SetInnerState(T value, bool fire = true) {
    if (ValuesEqual(value, _state)) return;
    _state = value;
    if (fire) _event.Fire(value);
  }

  events::PriorityEvent<T> _event;

 private:
  T _state;
  std::string _name;
};

}  // namespace com::veltorn::common::flags
