// Which methods and members a reflection lookup returns.
#pragma once

namespace com::veltorn::common::util {

enum class BindingFlags : unsigned { None = 0, Instance = 1, Static = 2, Public = 4, NonPublic = 8 };

constexpr BindingFlags operator|(BindingFlags a, BindingFlags b) {
  return static_cast<BindingFlags>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool HasFlag(BindingFlags flags, BindingFlags flag) {
  return (static_cast<unsigned>(flags) & static_cast<unsigned>(flag)) != 0;
}

}  // namespace com::veltorn::common::util
