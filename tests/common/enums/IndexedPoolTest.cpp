/*
 * Checks the text form of a pool member, which is its index in the pool, and the exceptions that
 * unusable text and indexes cause.
 */
#include "common/enums/IndexedPool.h"

#include "common/enums/Indexed.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <stdexcept>

namespace com::veltorn::common::enums {
namespace {

struct Slot : Indexed {};

TEST(IndexedPoolTest, ConvertsMembersToTheirIndexesAndBack) {
  IndexedPool<Slot> pool;
  pool.AddIndexed(std::make_shared<Slot>());
  auto second = std::make_shared<Slot>();
  pool.AddIndexed(second);
  EXPECT_EQ(pool.ConvertToString(std::any(second)), "1");
  EXPECT_EQ(std::any_cast<std::shared_ptr<Slot>>(pool.ConvertFromString("1")), second);
  EXPECT_EQ(pool.ConvertToString(std::any(7)), std::nullopt);
}

TEST(IndexedPoolTest, RejectsTextThatIsNotAnIndexOfAMember) {
  IndexedPool<Slot> pool;
  pool.AddIndexed(std::make_shared<Slot>());
  // The whole text must be the number. std::stoi alone would accept "1x" and " 0", so these two
  // cases pin the stricter rule.
  for (const char* text : {"x", "1x", "", " 0"}) {
    EXPECT_THROW(pool.ConvertFromString(text), std::invalid_argument) << '"' << text << '"';
  }
  // The single member has index 0, so "1" is well formed but out of range.
  EXPECT_THROW(pool.ConvertFromString("1"), std::out_of_range);
  EXPECT_THROW(pool.GetByIndex(-1), std::out_of_range);
}

}  // namespace
}  // namespace com::veltorn::common::enums
