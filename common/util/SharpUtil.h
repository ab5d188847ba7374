// Walking sequences with an action, with or without the element's position.
#pragma once

#include <ranges>

namespace com::veltorn::common::util {

struct SharpUtil {
  template <std::ranges::input_range Range, typename Action>
  static void ForEach(Range&& sequence, Action&& action) {
    for (auto&& element : sequence) action(element);
  }
  // Positions count from 0.
  template <std::ranges::input_range Range, typename Action>
  static void Each(Range&& sequence, Action&& action) {
    int position = 0;
    for (auto&& element : sequence) action(element, position++);
  }
};

}  // namespace com::veltorn::common::util
