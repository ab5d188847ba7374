// Something with a selection weight.
#pragma once

namespace com::veltorn::common::util {

class IWeighted {
 public:
  virtual ~IWeighted() = default;
  virtual float Weight() const = 0;
};

}  // namespace com::veltorn::common::util
