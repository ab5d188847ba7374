// A value that can hand out boolean flags comparing it with another value or a constant.
#pragma once

#include "common/flags/IFlag.h"

#include <memory>
#include <string>

namespace com::veltorn::common::logic {
class LogicOperation;
}

namespace com::veltorn::common::flags {

template <typename T>
class IFlagComparable {
 public:
  virtual ~IFlagComparable() = default;

  virtual std::unique_ptr<IFlag<bool>> GetFlag(const logic::LogicOperation& operation,
                                               IFlag<T>& compareCounter, std::string name = {}) = 0;
  virtual std::unique_ptr<IFlag<bool>> GetFixedFlag(const logic::LogicOperation& operation,
                                                    T compareValue, std::string name = {}) = 0;
};

}  // namespace com::veltorn::common::flags
