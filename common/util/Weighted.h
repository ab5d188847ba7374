// A weight given as a probability.
#pragma once

#include "common/util/IWeighted.h"

namespace com::veltorn::common::util {

class Weighted : public IWeighted {
 public:
  explicit Weighted(float probability) : probability(probability) {}
  float Weight() const override { return probability; }

  const float probability;
};

}  // namespace com::veltorn::common::util
