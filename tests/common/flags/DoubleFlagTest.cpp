/*
 * Checks a double flag and the int flag derived from it, which holds minus the ceiling and fires
 * on its own schedule.
 */
#include "common/flags/DoubleFlag.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace com::veltorn::common::flags {
namespace {

TEST(DoubleFlagTest, ReverseIntFlagIsMinusTheCeiling) {
  struct Case {
    double value;
    int reverse;
  };
  // 2.5 has the ceiling 3 and gives -3; values beyond the int range stop at its ends.
  for (const Case& c :
       {Case{2.5, -3}, Case{-2.5, 2}, Case{0.0, 0}, Case{3.0, -3}, Case{1e12, INT32_MIN},
        Case{-1e12, INT32_MAX}, Case{std::numeric_limits<double>::quiet_NaN(), 0}}) {
    DoubleFlag flag("distance", c.value);
    EXPECT_EQ(flag.ReverseIntFlag().State(), c.reverse) << c.value;
  }
}

TEST(DoubleFlagTest, ReverseFiresOnlyWhenTheCeilingMoves) {
  DoubleFlag flag("distance", 2.5);
  int doubleCalls = 0, intCalls = 0;
  flag.AddListener([&] { ++doubleCalls; }, false);
  flag.ReverseIntFlag().AddListener([&] { ++intCalls; }, false);
  // 2.4 and 2.5 share the ceiling 3, so the int flag stays silent.
  flag.SetState(2.4);
  EXPECT_EQ(doubleCalls, 1);
  EXPECT_EQ(intCalls, 0);
  flag.SetState(3.5);
  EXPECT_EQ(flag.ReverseIntFlag().State(), -4);
  EXPECT_EQ(intCalls, 1);
  EXPECT_EQ(flag.ReverseIntFlag().Name(), "intFlag");
}

}  // namespace
}  // namespace com::veltorn::common::flags
