// A value that knows its position among its kind.
#pragma once

namespace com::veltorn::common::enums {

class IIndexed {
 public:
  virtual ~IIndexed() = default;
  virtual int Index() const = 0;
  virtual void InitializeIndex(int value) = 0;
};

}  // namespace com::veltorn::common::enums
