/*
 * Checks a flag that caches the sum of double flags held in a shared list and does not follow
 * their changes by itself.
 */
#include "common/flags/SumFlag.h"

#include "common/flags/GenericFlag.h"

#include <gtest/gtest.h>

#include <memory>

namespace com::veltorn::common::flags {
namespace {

TEST(SumFlagTest, SumsOnRequestOnly) {
  GenericFlag<double> a("a", 1.5), b("b", 2.5);
  SumFlag sum("sum", std::make_shared<SumFlag::Elements>(SumFlag::Elements{&a, &b}));
  EXPECT_DOUBLE_EQ(sum.Value(), 4.0);
  a.SetState(3.5);
  // The element went from 1.5 to 3.5, but the cached 4.0 stays until Sum recomputes it.
  EXPECT_DOUBLE_EQ(sum.Value(), 4.0);
  EXPECT_DOUBLE_EQ(sum.Sum(), 6.0);
}

TEST(SumFlagTest, AddingAndRemovingRecompute) {
  GenericFlag<double> a("a", 1.0), b("b", 2.0);
  SumFlag sum("sum");
  sum.AddElement(a);
  sum.AddElement(b);
  EXPECT_DOUBLE_EQ(sum.Value(), 3.0);
  sum.RemoveElement(a);
  EXPECT_DOUBLE_EQ(sum.Value(), 2.0);
}

TEST(SumFlagTest, SharesTheGivenList) {
  GenericFlag<double> a("a", 1.0);
  auto elements = std::make_shared<SumFlag::Elements>();
  SumFlag sum("sum", elements);
  // Pushing into the list bypasses AddElement, so Update is needed to count the new element.
  elements->push_back(&a);
  sum.Update();
  EXPECT_DOUBLE_EQ(sum.Value(), 1.0);
}

}  // namespace
}  // namespace com::veltorn::common::flags
