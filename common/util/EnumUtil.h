// Every value of a native enumeration, for code that has one value at hand.
#pragma once

#include "common/enums/EnumUtil.h"

#include <vector>

namespace com::veltorn::common::util {

struct EnumUtil {
  // The argument only names the type.
  template <enums::ListedEnum T>
  static std::vector<T> GetAllItems(T) {
    return enums::EnumUtil::GetValues<T>();
  }
};

}  // namespace com::veltorn::common::util
