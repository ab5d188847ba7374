// One event per value of an object enumeration; a value's Index() must be its position in the
// list given to the constructor.
//
//   EnumEventDispatcher<LogicOperation, int> byOperation(LogicOperation::Values());
//   byOperation.AddListener(LogicOperation::Equal, {this, &Probe::OnEqual}, 0);
#pragma once

#include "common/events/PriorityEvent.h"

#include <memory>
#include <ranges>
#include <vector>

namespace com::veltorn::common::events {

template <typename TEn, typename T>
class EnumEventDispatcher {
 public:
  // `enums` holds the values themselves or pointers to them.
  template <std::ranges::input_range Enums>
  explicit EnumEventDispatcher(const Enums& enums) {
    for (const auto& en : enums) _events.push_back(std::make_unique<PriorityEvent<T>>(NameOf(en)));
  }

  typename PriorityEvent<T>::Controller AddListener(const TEn& en, Listener<T> listener,
                                                    int priority = 0) {
    return EventOf(en).AddListener(std::move(listener), priority);
  }
  void RemoveListener(const TEn& en, const Listener<T>& listener) {
    EventOf(en).RemoveListener(listener);
  }
  void Fire(const TEn& en, ListenerParam<T> arg) { EventOf(en).Fire(arg); }

 private:
  static std::string NameOf(const TEn& en) { return en.Name(); }
  static std::string NameOf(const TEn* en) { return en->Name(); }
  PriorityEvent<T>& EventOf(const TEn& en) {
    return *_events.at(static_cast<std::size_t>(en.Index()));
  }

  std::vector<std::unique_ptr<PriorityEvent<T>>> _events;
};

}  // namespace com::veltorn::common::events
