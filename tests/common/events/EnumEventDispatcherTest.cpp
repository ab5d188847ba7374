/*
 * Checks that a dispatcher built over a set of enum values keeps the listeners of each value
 * apart, for firing and for removal.
 */
#include "common/events/EnumEventDispatcher.h"

#include "common/logic/LogicOperation.h"

#include <gtest/gtest.h>

#include <vector>

namespace com::veltorn::common::events {
namespace {

using logic::LogicOperation;

TEST(EnumEventDispatcherTest, FiresOnlyTheEventOfTheGivenValue) {
  EnumEventDispatcher<LogicOperation, int> dispatcher(LogicOperation::Values());
  std::vector<int> equal, less;
  dispatcher.AddListener(LogicOperation::Equal, [&](int v) { equal.push_back(v); });
  // Kept in a variable because a listener made from a capturing lambda equals only its own copies.
  // Wrapping the lambda again for RemoveListener would match nothing.
  auto lessListener = Listener<int>([&](int v) { less.push_back(v); });
  dispatcher.AddListener(LogicOperation::Less, lessListener);
  dispatcher.Fire(LogicOperation::Equal, 1);
  dispatcher.RemoveListener(LogicOperation::Less, lessListener);
  dispatcher.Fire(LogicOperation::Less, 2);
  EXPECT_EQ(equal, std::vector<int>{1});
  EXPECT_TRUE(less.empty());
}

}  // namespace
}  // namespace com::veltorn::common::events
