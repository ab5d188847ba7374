/*
 * Caps a current counter at a maximum counter and calls UpdateMissed() after either changes.
 */
#include "common/flags/CounterWithMax.h"

#include <algorithm>

namespace com::veltorn::common::flags {

CounterWithMax::CounterWithMax(const std::string& name, int curr, int max)
    : CurrentCounter(name + " current", curr),
      MaxCounter(name + " max", max),
      MissedCounter(name + " missed", 0) {
  UpdateMissed();
}

int CounterWithMax::Change(int value) {
  // At 8 of 10, Change(5) has an excess of 3 and asks for 2; long long keeps the sum from
  // overflowing.
  const long long excess =
      std::max(0LL, static_cast<long long>(value) + CurrentValue() - MaxValue());
  const int applied = CurrentCounter.Change(SaturatedInt(value - excess));
  UpdateMissed();
  return applied;
}

int CounterWithMax::ChangeMax(int diff) {
  MaxCounter.Change(diff);
  if (MaxValue() < CurrentValue()) {
    // Lowering the maximum from 10 to 7 at current 10 passes -3 here, and Change() then calls
    // UpdateMissed() itself.
    Change(SaturatedInt(static_cast<long long>(MaxValue()) - CurrentValue()));
  } else {
    UpdateMissed();
  }
  return diff;
}

void CounterWithMax::RaiseEvents() {
  CurrentCounter.RaiseEvent();
  MaxCounter.RaiseEvent();
  MissedCounter.RaiseEvent();
}

}  // namespace com::veltorn::common::flags
