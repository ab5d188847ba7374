// What every consumer of a reactive value relies on: its name, its value and change listeners.
#pragma once

#include "common/events/IListenerController.h"
#include "common/events/Listener.h"

#include <memory>
#include <string>

namespace com::veltorn::common::flags {

template <typename T>
class IFlag {
 public:
  virtual ~IFlag() = default;

  virtual const std::string& Name() const = 0;
  virtual const T& Value() const = 0;
  // Calls `listener` with the current value at once when `run`, then registers it.
  virtual std::shared_ptr<events::IListenerController> AddListener(events::Listener<T> listener,
                                                                   bool run = true,
                                                                   int priority = 0) = 0;
  virtual void RemoveListener(const events::Listener<T>& listener) = 0;
};

}  // namespace com::veltorn::common::flags
