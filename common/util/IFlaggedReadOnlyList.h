// A read-only list that publishes its size as a reactive value.
#pragma once

#include <span>

namespace com::veltorn::common::flags {
class IntFlag;
}

namespace com::veltorn::common::util {

template <typename T>
class IFlaggedReadOnlyList {
 public:
  virtual ~IFlaggedReadOnlyList() = default;

  virtual flags::IntFlag& SizeFlag() const = 0;
  // A view of the elements; valid until the list next changes.
  virtual std::span<const T> ReadOnly() const = 0;

  int Count() const { return static_cast<int>(ReadOnly().size()); }
  const T& operator[](int index) const { return ReadOnly()[static_cast<std::size_t>(index)]; }
  auto begin() const { return ReadOnly().begin(); }
  auto end() const { return ReadOnly().end(); }
};

}  // namespace com::veltorn::common::util
