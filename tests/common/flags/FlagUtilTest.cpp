/*
 * Checks the bool flags that FlagUtil derives from a pointer flag, which follow it as it changes
 * from null to an object.
 */
#include "common/flags/FlagUtil.h"

#include "common/flags/GenericFlag.h"

#include <gtest/gtest.h>

namespace com::veltorn::common::flags {
namespace {

TEST(FlagUtilTest, NullAndNotNullFlagsFollowTheReference) {
  int target = 0;
  GenericFlag<int*> value("target", nullptr);
  auto isNull = FlagUtil::GetNullFlag(value);
  auto notNull = FlagUtil::GetNotNullFlag(value);
  EXPECT_TRUE(isNull->Value());
  EXPECT_FALSE(notNull->Value());
  value.SetState(&target);
  EXPECT_FALSE(isNull->Value());
  EXPECT_TRUE(notNull->Value());
}

TEST(FlagUtilTest, BothKindsAreNamedNull) {
  GenericFlag<int*> value("target", nullptr);
  EXPECT_EQ(FlagUtil::GetNullFlag(value)->Name(), "target null");
  // The not-null flag carries the same suffix, so a name cannot tell the two kinds apart.
  EXPECT_EQ(FlagUtil::GetNotNullFlag(value)->Name(), "target null");
}

}  // namespace
}  // namespace com::veltorn::common::flags
