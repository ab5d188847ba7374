/*
 * Puts the text between nobr tags without escaping it.
 */
#include "common/util/TextUtil.h"

namespace com::veltorn::common::util {

std::string TextUtil::NonBreakable(std::string_view s) {
  return "<nobr>" + std::string(s) + "</nobr>";
}

}  // namespace com::veltorn::common::util
