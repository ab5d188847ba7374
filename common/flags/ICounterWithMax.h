// A counter bounded by a maximum, with the remainder kept in a third counter.
#pragma once

#include "common/flags/Counter.h"

namespace com::veltorn::common::flags {

class ICounterWithMax {
 public:
  virtual ~ICounterWithMax() = default;

  virtual Counter& Current() = 0;
  virtual Counter& Max() = 0;
  virtual Counter& Missed() = 0;
  virtual int CurrentValue() const = 0;
  virtual int MaxValue() const = 0;
  virtual int MissedValue() const = 0;
};

}  // namespace com::veltorn::common::flags
