/*
 * Checks the order in which EnumUtil lists the values of an enum, which also decides the index of
 * a value.
 */
#include "common/enums/EnumUtil.h"

#include "common/util/EnumUtil.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace com::veltorn::common::enums {
namespace {

enum class Signed { Minus = -1, Two = 2, Zero = 0 };
constexpr auto ListEnumValues(Signed) {
  return std::array{Signed::Minus, Signed::Two, Signed::Zero};
}

TEST(EnumUtilTest, ListsNonNegativeValuesInOrderThenNegativeOnes) {
  EXPECT_EQ(EnumUtil::GetValues<Signed>(),
            (std::vector<Signed>{Signed::Zero, Signed::Two, Signed::Minus}));
  EXPECT_EQ(EnumUtil::Index(Signed::Two), 1);
  // No enumerator has the value 5, so there is no position to report and the result is -1.
  EXPECT_EQ(EnumUtil::Index(static_cast<Signed>(5)), -1);
  EXPECT_EQ(util::EnumUtil::GetAllItems(Signed::Minus), EnumUtil::GetValues<Signed>());
}

}  // namespace
}  // namespace com::veltorn::common::enums
