/*
 * Checks the fixed set of comparison operations: their registration order, their lookup by name,
 * and their results on operands of different types. The null checks look at the left operand
 * alone. The other operations need a left operand that is present, and the ordering ones also need
 * two values that can be ordered against each other, else they throw.
 */
#include "common/logic/LogicOperation.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <stdexcept>
#include <string>

namespace com::veltorn::common::logic {
namespace {

TEST(LogicOperationTest, InstancesAreRegisteredInOrderWithTheirNames) {
  // Position in this list is also the expected Index, so reordering the registrations breaks the
  // test.
  const char* const names[] = {"null", "notnull", "eq", "ne", "gt", "ge", "lt", "le"};
  const auto& values = LogicOperation::Values();
  ASSERT_EQ(values.Count(), 8);
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(values[i]->Name(), names[i]);
    EXPECT_EQ(values[i]->Index(), i);
  }
}

TEST(LogicOperationTest, LookupByNameIsExact) {
  EXPECT_EQ(LogicOperation::GetByName("ge"), &LogicOperation::GreaterOrEqual);
  EXPECT_EQ(LogicOperation::GreaterOrEqual.Index(), 5);
  EXPECT_EQ(LogicOperation::GetByName("GE"), nullptr);
}

TEST(LogicOperationTest, ComparesIntegers) {
  struct Case {
    // A reference keeps the table pointing at the registered instances themselves.
    const LogicOperation& operation;
    int a, b;
    bool result;
  };
  const Case cases[] = {
      {LogicOperation::GreaterOrEqual, 3, 3, true},  {LogicOperation::GreaterOrEqual, 4, 3, true},
      {LogicOperation::GreaterOrEqual, 2, 3, false}, {LogicOperation::Less, 3, 3, false},
      {LogicOperation::LessOrEqual, 3, 3, true},     {LogicOperation::Greater, 4, 3, true},
      {LogicOperation::Equal, 3, 3, true},           {LogicOperation::NotEqual, 3, 3, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.operation.Operation(c.a, c.b), c.result)
        << c.a << " " << c.operation.Name() << " " << c.b;
  }
}

TEST(LogicOperationTest, NaNEqualsItselfForTheOrEqualForms) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // IEEE comparisons with NaN are false, but here NaN equals itself and sorts below numbers, which
  // makes both checks true.
  EXPECT_TRUE(LogicOperation::GreaterOrEqual.Operation(nan, nan));
  EXPECT_TRUE(LogicOperation::Less.Operation(nan, 0.0));
}

TEST(LogicOperationTest, NullChecksIgnoreTheRightOperand) {
  const std::shared_ptr<int> absent;
  const auto present = std::make_shared<int>(1);
  EXPECT_TRUE(LogicOperation::IsNull.Operation(absent, present));
  EXPECT_FALSE(LogicOperation::IsNull.Operation(present, absent));
  EXPECT_TRUE(LogicOperation::NotNull.Operation(present, 0));
  // A plain int counts as present, so it is not null whatever its value.
  EXPECT_FALSE(LogicOperation::IsNull.Operation(5, 5));
}

TEST(LogicOperationTest, ComparisonsRejectAnAbsentOrUnorderedLeftOperand) {
  const std::shared_ptr<int> absent;
  const auto present = std::make_shared<int>(1);
  // Even two absent operands are refused rather than called equal.
  EXPECT_THROW(LogicOperation::Equal.Operation(absent, absent), std::invalid_argument);
  // Pointers to objects have no order here, though Equal accepts the same pair below.
  EXPECT_THROW(LogicOperation::Greater.Operation(present, present), std::invalid_argument);
  // An int and a double are not converted to a common type but refused.
  EXPECT_THROW(LogicOperation::Less.Operation(1, 1.0), std::invalid_argument);
  EXPECT_TRUE(LogicOperation::Equal.Operation(present, present));
  EXPECT_TRUE(LogicOperation::Less.Operation(std::string("a"), std::string("b")));
}

}  // namespace
}  // namespace com::veltorn::common::logic
