/*
 * Starts both counters at 0, then sets 0 as the minimum of current and max.
 */
#include "common/flags/PositiveCounterWithMax.h"

namespace com::veltorn::common::flags {

PositiveCounterWithMax::PositiveCounterWithMax(const std::string& name)
    : CounterWithMax(name, 0, 0) {
  CurrentCounter.SetMinimal(0);
  MaxCounter.SetMinimal(0);
}

}  // namespace com::veltorn::common::flags
