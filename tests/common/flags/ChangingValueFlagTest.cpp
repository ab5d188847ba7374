/*
 * Checks flags whose value is the result of comparing two operands, the second being either
 * another flag or a fixed constant. Such a flag listens to its operands, compares again when one
 * changes, and tells its own listeners only when the result differs.
 */
#include "common/flags/ChangingValueFlag.h"

#include "common/flags/GenericFlagComparable.h"
#include "common/flags/SimpleFlag.h"
#include "common/logic/LogicOperation.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace com::veltorn::common::flags {
namespace {

using logic::LogicOperation;

TEST(ChangingValueFlagTest, FollowsBothOperands) {
  GenericFlagComparable<int> left("left", 1), right("right", 2);
  auto less = left.GetFlag(LogicOperation::Less, right, "less");
  EXPECT_TRUE(less->Value());
  std::vector<bool> seen;
  less->AddListener([&](bool v) { seen.push_back(v); }, false);
  left.SetState(3);
  right.SetState(4);
  right.SetState(5);
  // Setting left to 3 makes 3 < 2 false, and right to 4 makes 3 < 4 true. Setting right to 5
  // leaves the result true, so no third call comes.
  EXPECT_EQ(seen, (std::vector<bool>{false, true}));
  EXPECT_EQ(less->Name(), "less");
}

TEST(ChangingValueFlagTest, FixedFlagNamesItsConstant) {
  SimpleFlag flag("paused", false);
  auto fixed = ChangingValueFlag<bool>::CreateFixed(flag, LogicOperation::Equal, true, "is paused");
  EXPECT_EQ(fixed->Name(), "is paused");
  // The constant is wrapped as an operand with a name of its own, "fixed " and the value, with a
  // bool spelled "True".
  EXPECT_EQ(fixed->CompareCounter().Name(), "fixed True");
  EXPECT_FALSE(fixed->Value());
  flag.Reverse();
  EXPECT_TRUE(fixed->Value());

  GenericFlagComparable<int> number("n", 0);
  EXPECT_EQ(ChangingValueFlag<int>::CreateFixed(number, LogicOperation::Equal, -12, "")
                ->CompareCounter()
                .Name(),
            "fixed -12");
}

TEST(ChangingValueFlagTest, ComparesReferencesForPresence) {
  auto object = std::make_shared<int>(4);
  GenericFlagComparable<std::shared_ptr<int>> target("target", nullptr);
  auto absent = target.GetFixedFlag(LogicOperation::IsNull, nullptr, "no target");
  EXPECT_TRUE(absent->Value());
  target.SetState(object);
  EXPECT_FALSE(absent->Value());
}

TEST(ChangingValueFlagTest, AListenerAddedToTheInputLaterRunsBeforeTheFlagUpdates) {
  GenericFlagComparable<int> value("value", 0);
  auto positive = value.GetFixedFlag(LogicOperation::Greater, 0, "positive");
  bool seenByLateListener = true;
  // Newer listeners of equal priority run first, so this one is called before positive has
  // compared again and reads the old false. The variable starts as true so that false proves the
  // call took place.
  value.AddListener([&] { seenByLateListener = positive->Value(); }, false);
  value.SetState(1);
  EXPECT_FALSE(seenByLateListener);
  EXPECT_TRUE(positive->Value());
}

TEST(ChangingValueFlagTest, ADestroyedFlagLeavesItsOperands) {
  GenericFlagComparable<int> value("value", 0);
  // The result is not kept, so the flag is destroyed at the end of this statement and has to take
  // its listener off value.
  value.GetFixedFlag(LogicOperation::Equal, 0, "dropped");
  value.SetState(1);  // would call into the destroyed flag if it were still listening
  SUCCEED();
}

}  // namespace
}  // namespace com::veltorn::common::flags
