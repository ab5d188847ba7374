// Whether a value is present: pointers, smart pointers and optionals can be absent; plain values
// are always present.
#pragma once

#include <memory>
#include <optional>
#include <type_traits>

namespace com::veltorn::common::util {

template <typename T>
struct IsNullable : std::is_pointer<T> {};
template <typename T>
struct IsNullable<std::shared_ptr<T>> : std::true_type {};
template <typename T>
struct IsNullable<std::unique_ptr<T>> : std::true_type {};
template <typename T>
struct IsNullable<std::optional<T>> : std::true_type {};

template <typename T>
bool IsPresent(const T& value) {
  if constexpr (IsNullable<T>::value) {
    return static_cast<bool>(value);
  } else {
    return true;
  }
}

}  // namespace com::veltorn::common::util
