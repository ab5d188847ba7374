/*
 * Exercises EnumPool with members built from a name. Joining the pool gives a member its index,
 * and lookup and text conversion then go by that name, matched with exact case.
 */
#include "common/enums/EnumPool.h"

#include "common/enums/Enumed.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>

namespace com::veltorn::common::enums {
namespace {

struct Skin : Enumed {
  using Enumed::Enumed;
};

TEST(EnumPoolTest, MembersAreNumberedAsTheyJoinAndFoundByName) {
  EnumPool<Skin> pool;
  for (const char* name : {"red", "blue", "gold"}) pool.AddEnum(std::make_shared<Skin>(name));
  EXPECT_EQ(pool.Values().Count(), 3);
  const auto gold = pool.GetByName("gold");
  ASSERT_NE(gold, nullptr);
  EXPECT_EQ(gold->Index(), 2);
  EXPECT_EQ(pool.GetByName("Gold"), nullptr);
}

TEST(EnumPoolTest, ConvertsMembersToTheirNamesAndBack) {
  EnumPool<Skin> pool;
  pool.AddEnum(std::make_shared<Skin>("red"));
  auto blue = std::make_shared<Skin>("blue");
  pool.AddEnum(blue);
  EXPECT_EQ(pool.ConvertToString(std::any(blue)), "blue");
  EXPECT_EQ(std::any_cast<std::shared_ptr<Skin>>(pool.ConvertFromString("blue")), blue);
  EXPECT_FALSE(pool.ConvertFromString("green").has_value());
  // A std::any that holds something other than a member pointer gives nullopt instead of an
  // exception, even when its text is the name of a member.
  EXPECT_EQ(pool.ConvertToString(std::any(std::string("blue"))), std::nullopt);
}

}  // namespace
}  // namespace com::veltorn::common::enums
