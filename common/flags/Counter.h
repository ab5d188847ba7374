// An integer value changed by clamped increments: it never goes below its minimum (0 unless
// set) through Change, and reports every applied difference to OnChanged.
//
//   counter.Change(-5);                                   // returns what was applied
//   event.AddListener({&counter, &Counter::AddOne<int>}); // counts firings of any event
#pragma once

#include "common/flags/ChangingValueInt.h"

#include <functional>
#include <string>

namespace com::veltorn::common::flags {

class Counter : public ChangingValueInt {
 public:
  // The initial value is not clamped.
  explicit Counter(std::string name = {}, int value = 0);

  // Returns the difference actually applied.
  int Change(int diff);
  void SetValue(int value) { Change(value - Value()); }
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
  int _minimal = 0;
};

}  // namespace com::veltorn::common::flags
