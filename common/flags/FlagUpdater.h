// A value that recomputes itself from its inputs: derived classes say what the value should be
// now, and register UpdateListener() on each input.
#pragma once

#include "common/flags/ChangingValue.h"

#include <string>
#include <utility>

namespace com::veltorn::common::flags {

template <typename T>
class FlagUpdater : public ChangingValue<T> {
 public:
  // Recomputes after the serializer has loaded the object that holds the flag.
  void OnDeserialize() { Update(); }

 protected:
  FlagUpdater(std::string name, T value) : ChangingValue<T>(std::move(name), std::move(value)) {}

  void Update() { this->SetInnerState(NewValue(), true); }
  template <typename U>
  void Update(const U&) {
    Update();
  }
  // The recomputation listener for an input of type U; equal each time it is asked for, so it
  // can be removed again.
  template <typename U>
  events::Listener<U> UpdateListener() {
    return {this, &FlagUpdater::template Update<U>};
  }

  virtual T NewValue() = 0;
};

}  // namespace com::veltorn::common::flags
