// A reactive value that hands out flags comparing it with another value or with a constant:
//
//   auto fast = speed.GetFixedFlag(logic::LogicOperation::Greater, 5, "fast");
//
// A returned flag follows its operands and must not outlive them.
#pragma once

#include "common/flags/ChangingValue.h"
#include "common/flags/IFlagComparable.h"

#include <memory>
#include <string>
#include <utility>

namespace com::veltorn::common::flags {

template <typename T>
class ChangingValueFlag;

template <typename T>
class ChangingValueComparable : public ChangingValue<T>, public IFlagComparable<T> {
 public:
  ChangingValueComparable(std::string name, T value)
      : ChangingValue<T>(std::move(name), std::move(value)) {}

  std::unique_ptr<IFlag<bool>> GetFlag(const logic::LogicOperation& operation,
                                       IFlag<T>& compareCounter, std::string name = {}) override {
    return std::make_unique<ChangingValueFlag<T>>(*this, operation, compareCounter,
                                                  std::move(name));
  }
  std::unique_ptr<IFlag<bool>> GetFixedFlag(const logic::LogicOperation& operation, T compareValue,
                                            std::string name = {}) override {
    return ChangingValueFlag<T>::CreateFixed(*this, operation, std::move(compareValue),
                                             std::move(name));
  }
};

}  // namespace com::veltorn::common::flags

#include "common/flags/ChangingValueFlag.h"
