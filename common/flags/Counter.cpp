#include "common/flags/Counter.h"

#include <utility>

namespace com::veltorn::common::flags {

Counter::Counter(std::string name, int value) : ChangingValueInt(std::move(name), value) {}

int Counter::Change(int diff) {
  const int target = Value() + diff;
  const int applied = _minimal > target ? diff + (_minimal - target) : diff;
  Value(Value() + applied);
  if (OnChanged) OnChanged(applied);
  return applied;
}

Counter& Counter::SetMinimal(int minimal) {
  _minimal = minimal;
  if (Value() < minimal) SetValue(minimal);
  return *this;
}

}  // namespace com::veltorn::common::flags
