/*
 * Checks a list that publishes its size through a flag: changes of size notify listeners, while
 * replacing an element or failing to remove one stays quiet. Count covers all slots, whereas Size
 * and Items leave null elements out.
 */
#include "common/util/FlaggedList.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace com::veltorn::common::util {
namespace {

struct SizeLog {
  explicit SizeLog(FlaggedList<int>& list) {
    // Passing false suppresses the call with the current size, so the log starts with the first
    // change. The listener holds this, so the log must stay in place while the list can still
    // fire.
    list.SizeFlag().AddListener([this](int size) { sizes.push_back(size); }, false);
  }
  std::vector<int> sizes;
};

TEST(FlaggedListTest, ChangesPublishTheSize) {
  FlaggedList<int> list({1, 2});
  EXPECT_EQ(list.Size(), 2);
  SizeLog log(list);
  list.Add(3);
  list.Insert(0, 0);
  list.RemoveAt(1);
  // Two elements arrive but the size is published once, going from 3 to 5 with no 4 in between.
  list.AddRange(std::vector<int>{7, 8});
  list.Set(0, 9);  // same size: nothing fires
  list.Clear();
  EXPECT_EQ(log.sizes, (std::vector<int>{3, 4, 3, 5, 0}));
}

TEST(FlaggedListTest, RemoveOfAMissingElementFiresNothing) {
  FlaggedList<int> list({1, 2});
  SizeLog log(list);
  EXPECT_FALSE(list.Remove(5));
  EXPECT_TRUE(list.Remove(1));
  EXPECT_EQ(log.sizes, std::vector<int>{1});
}

TEST(FlaggedListTest, ItemsLeavesAbsentElementsOut) {
  auto x = std::make_shared<std::string>("x"), y = std::make_shared<std::string>("y");
  FlaggedList<std::shared_ptr<std::string>> list({x, nullptr, y});
  EXPECT_EQ(list.Items(), (std::vector<std::shared_ptr<std::string>>{x, y}));
}

TEST(FlaggedListTest, SettingItemsWaitsForOnDeserializeToRecount) {
  FlaggedList<int*> list;
  int a = 0;
  list.SetItems({&a, nullptr, &a});
  // Three slots count here, but the published size stays at 0 until the recount, which then finds
  // 2: the null is skipped and the repeated pointer counts twice.
  EXPECT_EQ(list.Count(), 3);
  EXPECT_EQ(list.Size(), 0);
  list.OnDeserialize();
  EXPECT_EQ(list.Size(), 2);
}

TEST(FlaggedListTest, BadIndexesThrowAndChangeNothing) {
  FlaggedList<int> empty;
  EXPECT_THROW(empty.RemoveAt(0), std::out_of_range);
  EXPECT_THROW(empty.Set(0, 1), std::out_of_range);
  EXPECT_THROW(empty.Insert(1, 1), std::out_of_range);
  std::array<int, 1> small{};
  FlaggedList<int> two({1, 2});
  EXPECT_THROW(two.CopyTo(small, 0), std::out_of_range);
  EXPECT_EQ(empty.Count(), 0);
}

TEST(FlaggedListTest, LooksUpElements) {
  FlaggedList<std::string> list({"a", "b"});
  EXPECT_TRUE(list.Contains("b"));
  EXPECT_EQ(list.IndexOf("b"), 1);
  EXPECT_EQ(list.IndexOf("c"), -1);
  std::array<std::string, 3> copy;
  list.CopyTo(copy, 1);
  // Copying starts at index 1, so "a" lands in slot 1 and "b" in slot 2.
  EXPECT_EQ(copy[2], "b");
}

}  // namespace
}  // namespace com::veltorn::common::util
