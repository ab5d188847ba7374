// The base of records that are a key and a value.
#pragma once

namespace com::veltorn::common::util {

template <typename T, typename U>
class KeyValueObj {
 public:
  virtual ~KeyValueObj() = default;

  T key{};
  U value{};

 protected:
  KeyValueObj() = default;
};

}  // namespace com::veltorn::common::util
