#include "common/flags/DoubleFlag.h"

#include <cmath>
#include <cstdint>
#include <utility>

namespace com::veltorn::common::flags {

DoubleFlag::DoubleFlag(std::string name, double value)
    : GenericFlag<double>(std::move(name), value) {
  AddListener(events::Listener<double>{this, &DoubleFlag::UpdateReverse}, true, 0);
}

void DoubleFlag::UpdateReverse(double value) {
  // Saturates instead of overflowing the integer; NaN has no ceiling and counts as 0.
  const double reverse = std::isnan(value) ? 0.0 : -std::ceil(value);
  const double clamped = std::fmax(INT32_MIN, std::fmin(INT32_MAX, reverse));
  _reverseIntFlag.SetState(static_cast<int>(clamped));
}

}  // namespace com::veltorn::common::flags
