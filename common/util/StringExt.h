// Random text from letters and digits, drawn from MathUtil's generator (repeatable after Seed).
#pragma once

#include <string>
#include <string_view>

namespace com::veltorn::common::util {

struct StringExt {
  // `text` is not used; throws std::invalid_argument for a negative length.
  static std::string Random(std::string_view text, int length);
};

}  // namespace com::veltorn::common::util
