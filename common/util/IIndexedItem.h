// Something with a numeric id.
#pragma once

namespace com::veltorn::common::util {

class IIndexedItem {
 public:
  virtual ~IIndexedItem() = default;
  virtual int Id() const = 0;
};

}  // namespace com::veltorn::common::util
