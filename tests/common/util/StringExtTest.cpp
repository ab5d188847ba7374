/*
 * Checks that random text has the requested length and consists of letters and digits, and that a
 * negative length throws.
 */
#include "common/util/StringExt.h"

#include "common/util/MathUtil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace com::veltorn::common::util {
namespace {

TEST(StringExtTest, RandomTextHasTheLengthAndOnlyLettersAndDigits) {
  MathUtil::Seed(1);
  EXPECT_EQ(StringExt::Random("ignored", 0), "");
  const auto text = StringExt::Random("", 64);
  EXPECT_EQ(text.size(), 64u);
  // The lambda takes unsigned char because std::isalnum is undefined for negative char values.
  EXPECT_TRUE(
      std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isalnum(c); }));
  EXPECT_THROW(StringExt::Random("", -1), std::invalid_argument);
}

}  // namespace
}  // namespace com::veltorn::common::util
