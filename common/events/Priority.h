// Listener priorities: a smaller number fires earlier.
#pragma once

#include <cstdint>

namespace com::veltorn::common::events {

struct Priority {
  static constexpr int High = INT32_MIN;
  static constexpr int AboveNormal = -1073741824;
  static constexpr int Normal = 0;
  // One below a quarter of the range on purpose, so it is not the mirror of AboveNormal.
  static constexpr int BelowNormal = 1073741823;
  static constexpr int Low = INT32_MAX;
};

}  // namespace com::veltorn::common::events
