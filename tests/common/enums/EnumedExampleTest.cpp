/*
 * Uses a class whose static instances enter a shared list as they are constructed, so the order of
 * their definitions decides indexes and lookups.
 */
#include "common/enums/EnumedExample.h"

#include <gtest/gtest.h>

namespace com::veltorn::common::enums {
namespace {

class Colour final : public EnumedExample<Colour> {
 public:
  static const Colour Red, Green, AlsoRed;

 private:
  using EnumedExample::EnumedExample;
};
// Statics in one source file are initialized from top to bottom, which gives Red, Green and
// AlsoRed the indexes 0, 1 and 2. Reordering these lines breaks both tests.
const Colour Colour::Red{"red"};
const Colour Colour::Green{"green"};
const Colour Colour::AlsoRed{"red"};

TEST(EnumedExampleTest, InstancesRegisterInConstructionOrder) {
  const auto& values = Colour::Values();
  ASSERT_EQ(values.Count(), 3);
  EXPECT_EQ(values[0], &Colour::Red);
  EXPECT_EQ(Colour::Green.Index(), 1);
  EXPECT_EQ(values.SizeFlag().Value(), 3);
}

TEST(EnumedExampleTest, GetByNameFindsTheFirstExactMatch) {
  EXPECT_EQ(Colour::GetByName("red"), &Colour::Red);
  EXPECT_EQ(Colour::GetByName("Red"), nullptr);
  EXPECT_EQ(Colour::GetByName("blue"), nullptr);
}

}  // namespace
}  // namespace com::veltorn::common::enums
