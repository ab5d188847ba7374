/*
 * Evaluates the easing curves at a point inside their range, then at 0, at 1 and past the end.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

namespace {

TEST(EaseTest, CurvesStartAtZeroEndAtOneAndBendAsNamed) {
  struct Case {
    engine::Ease ease;
    float at;
    float expected;
  };
  // For example, OutQuad at 0.5 is 1 - 0.5 * 0.5 = 0.75, and InOutCubic at 0.25 is 4 * 0.25 * 0.25
  // * 0.25 = 0.0625.
  const Case cases[] = {
      {engine::Ease::Linear, 0.5f, 0.5f},       {engine::Ease::InQuad, 0.5f, 0.25f},
      {engine::Ease::OutQuad, 0.5f, 0.75f},     {engine::Ease::InOutQuad, 0.25f, 0.125f},
      {engine::Ease::InOutQuad, 0.75f, 0.875f}, {engine::Ease::InCubic, 0.5f, 0.125f},
      {engine::Ease::OutCubic, 0.5f, 0.875f},   {engine::Ease::InOutCubic, 0.25f, 0.0625f},
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(engine::Evaluate(c.ease, c.at), c.expected) << static_cast<int>(c.ease);
    EXPECT_EQ(engine::Evaluate(c.ease, 0), 0);
    EXPECT_EQ(engine::Evaluate(c.ease, 1), 1);
    EXPECT_EQ(engine::Evaluate(c.ease, 1.5f), 1) << "progress past the end is clamped";
  }
}

}  // namespace
