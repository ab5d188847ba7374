// A current counter that Change keeps between its minimum and a max counter, and a missed
// counter holding max - current (never below 0):
//
//   CounterWithMax hp("hp", 3, 5);   // counters "hp current", "hp max", "hp missed"
//   hp.Change(4);                    // returns 2: current 5, missed 0
#pragma once

#include "common/flags/Counter.h"
#include "common/flags/ICounterWithMax.h"

#include <string>

namespace com::veltorn::common::flags {

class CounterWithMax : public ICounterWithMax {
 public:
  // The initial values are not clamped.
  CounterWithMax(const std::string& name, int curr, int max);

  Counter& Current() override { return CurrentCounter; }
  Counter& Max() override { return MaxCounter; }
  Counter& Missed() override { return MissedCounter; }
  int CurrentValue() const override { return CurrentCounter.Value(); }
  int MaxValue() const override { return MaxCounter.Value(); }
  int MissedValue() const override { return MissedCounter.Value(); }
  // Direct writes: only the counter's own minimum applies, and missed is not brought up to date.
  void CurrentValue(int value) { CurrentCounter.SetValue(value); }
  void MaxValue(int value) { MaxCounter.SetValue(value); }
  void MissedValue(int value) { MissedCounter.SetValue(value); }

  // Returns the difference applied to the current counter.
  int Change(int value);
  int SetCurrent(int value) { return Change(value - CurrentValue()); }
  void AddOne() { Change(1); }
  void SubtractOne() { Change(-1); }
  template <typename Any>
  void AddOne(const Any&) {
    AddOne();
  }
  template <typename Any>
  void SubtractOne(const Any&) {
    SubtractOne();
  }
  // Returns `diff` as requested, not as applied.
  int ChangeMax(int diff);
  void SetMax(int value) { ChangeMax(value - MaxValue()); }

  // Brings missed up to date after the serializer loads the counter and before it saves it.
  void OnDeserialize() { UpdateMissed(); }
  void OnSerialize() { UpdateMissed(); }
  // Fires current, max and missed, in that order, with their values.
  void RaiseEvents();

 protected:
  Counter CurrentCounter;
  Counter MaxCounter;
  Counter MissedCounter;

 private:
  void UpdateMissed() {
    MissedCounter.SetValue(SaturatedInt(static_cast<long long>(MaxValue()) - CurrentValue()));
  }
};

}  // namespace com::veltorn::common::flags
