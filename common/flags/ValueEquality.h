// When a write is a change: floating values that are numerically equal or both NaN are the same
// value (so 0 and -0 are too); everything else compares with its own ==, which for pointers is
// identity and for text is content.
#pragma once

#include <cmath>
#include <type_traits>

namespace com::veltorn::common::flags {

template <typename T>
bool ValuesEqual(const T& a, const T& b) {
  if constexpr (std::is_floating_point_v<T>) {
    return a == b || (std::isnan(a) && std::isnan(b));
  } else {
    return a == b;
  }
}

}  // namespace com::veltorn::common::flags
