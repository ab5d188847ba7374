// A comparable reactive value read and written as State.
#pragma once

#include "common/flags/ChangingValueComparable.h"

#include <string>
#include <utility>

namespace com::veltorn::common::flags {

template <typename T>
class GenericFlagComparable : public ChangingValueComparable<T> {
 public:
  GenericFlagComparable(std::string name, T value)
      : ChangingValueComparable<T>(std::move(name), std::move(value)) {}

  const T& State() const { return this->Value(); }
  void SetState(T value) { this->SetInnerState(std::move(value), true); }
};

}  // namespace com::veltorn::common::flags
