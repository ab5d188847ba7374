// Rich-text helpers for the text renderer.
#pragma once

#include <string>
#include <string_view>

namespace com::veltorn::common::util {

struct TextUtil {
  // Keeps the text on one line.
  static std::string NonBreakable(std::string_view s);
};

}  // namespace com::veltorn::common::util
