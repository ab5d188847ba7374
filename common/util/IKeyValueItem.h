// A pair whose two halves can be read and written.
#pragma once

namespace com::veltorn::common::util {

template <typename K, typename V>
class IKeyValueItem {
 public:
  virtual ~IKeyValueItem() = default;
  virtual const K& First() const = 0;
  virtual void First(K value) = 0;
  virtual const V& Second() const = 0;
  virtual void Second(V value) = 0;
};

}  // namespace com::veltorn::common::util
