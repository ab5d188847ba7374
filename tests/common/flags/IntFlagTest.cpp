/*
 * Checks the empty and not-empty flags that an int flag, and a Counter as well, hands out by
 * reference: they follow whether the value is 0.
 */
#include "common/flags/IntFlag.h"

#include "common/flags/Counter.h"

#include <gtest/gtest.h>

#include <vector>

namespace com::veltorn::common::flags {
namespace {

TEST(IntFlagTest, EmptyFlagFollowsTheValue) {
  IntFlag value("money", 0);
  auto& empty = value.GetEmptyFlag();
  EXPECT_TRUE(empty.Value());
  std::vector<bool> seen;
  empty.AddListener([&](bool v) { seen.push_back(v); }, false);
  value.SetState(5);
  // Going from 5 to 7 leaves the value non-zero, so the empty flag has nothing to report.
  value.SetState(7);
  EXPECT_EQ(seen, std::vector<bool>{false});
  EXPECT_EQ(empty.Name(), "money empty");
}

TEST(IntFlagTest, NotEmptyFlagFollowsTheValue) {
  IntFlag value("money", 3);
  auto& notEmpty = value.GetNotEmptyFlag();
  EXPECT_TRUE(notEmpty.Value());
  value.SetState(0);
  EXPECT_FALSE(notEmpty.Value());
  EXPECT_EQ(notEmpty.Name(), "money not empty");
}

TEST(IntFlagTest, EmptyFlagsAreMadeOnce) {
  IntFlag value("once");
  // The same object must come back, or listeners added through an earlier reference would sit on a
  // different flag.
  EXPECT_EQ(&value.GetEmptyFlag(), &value.GetEmptyFlag());
  EXPECT_EQ(&value.GetNotEmptyFlag(), &value.GetNotEmptyFlag());
  Counter counter("counter");
  EXPECT_EQ(&counter.GetEmptyFlag(), &counter.GetEmptyFlag());
}

TEST(IntFlagTest, ACounterHasEmptyFlagsToo) {
  Counter counter("hits", 1);
  auto& empty = counter.GetEmptyFlag();
  counter.SubstractOne();
  EXPECT_TRUE(empty.Value());
}

}  // namespace
}  // namespace com::veltorn::common::flags
