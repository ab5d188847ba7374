// A value that recomputes itself from its inputs: derived classes say what the value should be
// now, and register UpdateListener() on each input.
#pragma once

#include "common/flags/ChangingValue.h"

#include <memory>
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
  // Registers the recomputation on an input at priority 0. Removing through the returned handle
  // is safe whichever of the two goes first.
  template <typename U>
  std::shared_ptr<events::IListenerController> ListenTo(IFlag<U>& input, bool run) {
    return input.AddListener(events::Listener<U>{this, &FlagUpdater::template Update<U>}, run, 0);
  }

  virtual T NewValue() = 0;
};

}  // namespace com::veltorn::common::flags
