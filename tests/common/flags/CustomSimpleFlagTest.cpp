/*
 * Checks a flag whose value comes from a callback and is cached until Update runs it again.
 */
#include "common/flags/CustomSimpleFlag.h"

#include <gtest/gtest.h>

namespace com::veltorn::common::flags {
namespace {

TEST(CustomSimpleFlagTest, RecomputesOnlyWhenAsked) {
  int coins = 0;
  CustomSimpleFlag rich(
      "rich", [&] { return coins > 10; }, true);
  EXPECT_FALSE(rich.Value());
  coins = 20;
  EXPECT_FALSE(rich.Value());
  rich.Update();
  EXPECT_TRUE(rich.Value());
}

TEST(CustomSimpleFlagTest, WithoutAnUpdaterItIsFalse) {
  CustomSimpleFlag flag("none", nullptr, true);
  EXPECT_FALSE(flag.Value());
  // Setting the updater also runs it, so no Update call is needed before the read.
  flag.SetUpdater([] { return true; });
  EXPECT_TRUE(flag.Value());
}

}  // namespace
}  // namespace com::veltorn::common::flags
