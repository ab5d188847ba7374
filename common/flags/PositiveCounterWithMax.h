// A counter with max whose current and max values never go below 0, starting at 0 and 0.
#pragma once

#include "common/flags/CounterWithMax.h"

#include <string>

namespace com::veltorn::common::flags {

class PositiveCounterWithMax final : public CounterWithMax {
 public:
  explicit PositiveCounterWithMax(const std::string& name);
};

}  // namespace com::veltorn::common::flags
