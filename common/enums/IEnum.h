// A named enumeration value.
#pragma once

#include <string>

namespace com::veltorn::common::enums {

class IEnum {
 public:
  virtual ~IEnum() = default;
  virtual const std::string& Name() const = 0;
};

}  // namespace com::veltorn::common::enums
