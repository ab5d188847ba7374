/*
 * Builds a string by drawing each character independently from 62 letters and digits.
 */
#include "common/util/StringExt.h"

#include "common/util/MathUtil.h"

#include <stdexcept>

namespace com::veltorn::common::util {

std::string StringExt::Random(std::string_view, int length) {
  if (length < 0) throw std::invalid_argument("StringExt::Random: negative length");
  constexpr std::string_view kAlphabet =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::string text(static_cast<std::size_t>(length), ' ');
  // The index is unchecked, so MathUtil::Random(62) must stay within 0 to 61.
  for (char& c : text) c = kAlphabet[MathUtil::Random(static_cast<int>(kAlphabet.size()))];
  return text;
}

}  // namespace com::veltorn::common::util
