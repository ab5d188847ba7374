// All values of a native enumeration. C++ cannot list an enum's values by itself, so an enum
// that needs it declares them once, next to the enum (found by argument-dependent lookup):
//
//   enum class LocationType { Center, Harbor, Ghetto };
//   constexpr auto ListEnumValues(LocationType) {
//     return std::array{LocationType::Center, LocationType::Harbor, LocationType::Ghetto};
//   }
#pragma once

#include <algorithm>
#include <type_traits>
#include <vector>

namespace com::veltorn::common::enums {

template <typename T>
concept ListedEnum = std::is_enum_v<T> && requires(T value) {
  ListEnumValues(value);
};

struct EnumUtil {
  // Ascending by value read as unsigned, so non-negative values come in numeric order.
  template <ListedEnum T>
  static std::vector<T> GetValues() {
    const auto listed = ListEnumValues(T{});
    std::vector<T> values(listed.begin(), listed.end());
    using Unsigned = std::make_unsigned_t<std::underlying_type_t<T>>;
    std::stable_sort(values.begin(), values.end(),
                     [](T a, T b) { return static_cast<Unsigned>(a) < static_cast<Unsigned>(b); });
    return values;
  }

  // The position of `value` among GetValues(), or -1 when it is not one of them.
  template <ListedEnum T>
  static int Index(T value) {
    const auto values = GetValues<T>();
    const auto found = std::find(values.begin(), values.end(), value);
    return found == values.end() ? -1 : static_cast<int>(found - values.begin());
  }
};

}  // namespace com::veltorn::common::enums
