/*
 * Checks joining a sequence into text, shuffling, and random picks, with the generator seeded so
 * that the draws repeat.
 */
#include "common/util/EnumerableExtension.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <list>
#include <string>
#include <vector>

namespace com::veltorn::common::util {
namespace {

TEST(EnumerableExtensionTest, ArrayStringEndsWithTheSeparatorExceptForLists) {
  const std::list<int> sequence{1, 2, 3};
  const std::vector<int> list{1, 2, 3};
  EXPECT_EQ(EnumerableExtension::ArrayString(sequence), "1, 2, 3, ");
  EXPECT_EQ(EnumerableExtension::ArrayString(list), "1, 2, 3");
  EXPECT_EQ(EnumerableExtension::ArrayString(std::vector<bool>{}), "");
  // Spaces and commas go from both ends of the joined text, even those that belong to elements: "
  // a" loses its space and "b," its comma.
  EXPECT_EQ(EnumerableExtension::ArrayString(std::vector<std::string>{" a", "b,"}), "a, b");
}

TEST(EnumerableExtensionTest, ShuffleKeepsEveryElement) {
  MathUtil::Seed(5);
  const std::vector<int> items{1, 2, 3, 4, 5, 6};
  auto shuffled = EnumerableExtension::Shuffle(items);
  // Sorting undoes the shuffle, so equality proves that nothing was lost or doubled.
  std::sort(shuffled.begin(), shuffled.end());
  EXPECT_EQ(shuffled, items);
}

TEST(EnumerableExtensionTest, PickRandomTakesAtMostCountDistinctElements) {
  MathUtil::Seed(9);
  const std::vector<int> items{1, 2, 3};
  auto two = EnumerableExtension::PickRandom(items, 2);
  ASSERT_EQ(two.size(), 2u);
  EXPECT_NE(two[0], two[1]);
  EXPECT_EQ(EnumerableExtension::PickRandom(items, 10).size(), 3u);
  // The form without a count returns a single element, or a value-initialised one, here null, when
  // there is nothing to pick.
  EXPECT_EQ(EnumerableExtension::PickRandom(std::vector<int*>{}), nullptr);
  EXPECT_EQ(EnumerableExtension::PickRandom(std::vector<int>{4}), 4);
}

}  // namespace
}  // namespace com::veltorn::common::util
