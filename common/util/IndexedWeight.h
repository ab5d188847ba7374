// A weight attached to an index, for picking a position by weight.
#pragma once

#include "common/util/IWeighted.h"

namespace com::veltorn::common::util {

class IndexedWeight : public IWeighted {
 public:
  IndexedWeight(int index, float weight) : Index(index), _weight(weight) {}
  float Weight() const override { return _weight; }

  const int Index;

 private:
  float _weight;
};

}  // namespace com::veltorn::common::util
