/*
 * Checks that a SimpleFlag starts false, that Reverse flips it and fires, and that it converts to
 * bool.
 */
#include "common/flags/SimpleFlag.h"

#include <gtest/gtest.h>

#include <vector>

namespace com::veltorn::common::flags {
namespace {

TEST(SimpleFlagTest, ReverseFiresEveryTime) {
  SimpleFlag flag("switch");
  std::vector<bool> seen;
  flag.AddListener([&](bool v) { seen.push_back(v); }, false);
  flag.Reverse();
  flag.Reverse();
  EXPECT_EQ(seen, (std::vector<bool>{true, false}));
  EXPECT_FALSE(flag);
}

}  // namespace
}  // namespace com::veltorn::common::flags
