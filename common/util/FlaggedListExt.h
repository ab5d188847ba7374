// Builds a FlaggedList from any sequence.
#pragma once

#include "common/util/FlaggedList.h"

#include <ranges>
#include <vector>

namespace com::veltorn::common::util {

// Copies a sequence into a vector and moves that into a new list, whose size flag then holds the
// element count.
struct FlaggedListExt {
  template <std::ranges::input_range Range>
  static FlaggedList<std::ranges::range_value_t<Range>> ToFlaggedList(const Range& sequence) {
    // The vector's constructor takes two iterators of one type, so a range whose end has another
    // type does not compile.
    return FlaggedList<std::ranges::range_value_t<Range>>(
        std::vector<std::ranges::range_value_t<Range>>(std::ranges::begin(sequence),
                                                       std::ranges::end(sequence)));
  }
};

}  // namespace com::veltorn::common::util
