// An integer value changed by clamped increments: it never goes below its minimum (0 unless
// set) through Change, stops at the int limit, and reports every applied difference to
// OnChanged.
//
//   counter.Change(-5);                                   // returns what was applied
//   event.AddListener({&counter, &Counter::AddOne<int>}); // counts firings of any event
#pragma once

#include "common/flags/ChangingValueInt.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <string>

namespace com::veltorn::common::flags {

// The int nearest to `value`: counters stop at the int limits instead of wrapping round.
inline int SaturatedInt(long long value) {
  return static_cast<int>(std::clamp<long long>(value, std::numeric_limits<int>::min(),
                                                std::numeric_limits<int>::max()));
}

class Counter : public ChangingValueInt {
 public:
  // The initial value is not clamped.
  explicit Counter(std::string name = {}, int value = 0);

  // Returns the difference actually applied (itself stopped at the int limits).
  int Change(int diff);
  void SetValue(int value) { MoveTo(value); }
  void AddOne() { Change(1); }
  void SubstractOne() { Change(-1); }
  template <typename Any>
  void AddOne(const Any&) {
    AddOne();
  }
  template <typename Any>
  void SubstractOne(const Any&) {
    SubstractOne();
  }
  Counter& SetMinimal(int minimal);

  // Called after each Change with the applied difference, 0 included.
  std::function<void(int)> OnChanged = [](int) {};

 private:
  // Sets the value to `target` (not below the minimum) and reports the difference.
  int MoveTo(long long target);

  int _minimal = 0;
};

}  // namespace com::veltorn::common::flags
