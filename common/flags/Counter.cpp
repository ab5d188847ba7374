/*
 * Changes an integer within its minimum and the int range; Change() and SetValue() both go through
 * MoveTo().
 */
#include "common/flags/Counter.h"

#include <utility>

namespace com::veltorn::common::flags {

Counter::Counter(std::string name, int value) : ChangingValueInt(std::move(name), value) {}

int Counter::Change(int diff) {
  return MoveTo(SaturatedInt(static_cast<long long>(Value()) + diff));
}

int Counter::MoveTo(long long target) {
  target = std::max<long long>(_minimal, target);
  // Worked out before the value moves: from 3 with minimum 0, Change(-5) applies -3.
  const int applied = SaturatedInt(target - Value());
  Value(static_cast<int>(target));
  if (OnChanged) OnChanged(applied);
  return applied;
}

Counter& Counter::SetMinimal(int minimal) {
  // Stored first, as SetValue() clamps to it.
  _minimal = minimal;
  if (Value() < minimal) SetValue(minimal);
  return *this;
}

}  // namespace com::veltorn::common::flags
