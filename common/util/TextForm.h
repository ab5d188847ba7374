// The text form of a value as names and lists show it: "True"/"False" for booleans, decimal
// numbers, text as it is, the pointee of a present pointer and nothing for an absent one.
#pragma once

#include "common/util/Presence.h"

#include <fmt/format.h>

#include <string>
#include <type_traits>

namespace com::veltorn::common::util {

template <typename T>
std::string ToText(const T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    return value ? "True" : "False";
  } else if constexpr (IsNullable<T>::value) {
    if (!IsPresent(value)) return {};
    if constexpr (fmt::is_formattable<std::remove_cvref_t<decltype(*value)>>::value) {
      return ToText(*value);
    } else if constexpr (std::is_pointer_v<T>) {
      return fmt::format("{}", static_cast<const void*>(value));
    } else {
      return fmt::format("{}", static_cast<const void*>(&*value));
    }
  } else {
    return fmt::format("{}", value);
  }
}

}  // namespace com::veltorn::common::util
