// The plain reactive value: read and write it as State.
#pragma once

#include "common/flags/ChangingValue.h"

#include <string>
#include <utility>

namespace com::veltorn::common::flags {

template <typename T>
class GenericFlag : public ChangingValue<T> {
 public:
  GenericFlag(std::string name, T value) : ChangingValue<T>(std::move(name), std::move(value)) {}

  const T& State() const { return this->Value(); }
  void SetState(T value) { this->SetInnerState(std::move(value), true); }
};

}  // namespace com::veltorn::common::flags
