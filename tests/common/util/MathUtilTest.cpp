/*
 * Checks random draws, their repeatability from a seed, and selection by weight. A weighted pick
 * behaves as if the weights lay end to end and the draw fell into one stretch, so a weight of zero
 * has no stretch to hit. PickByWeight takes the draw from the caller and can be tested exactly;
 * selectByProbability makes its own, so those tests rely on seeds and many rounds.
 */
#include "common/util/MathUtil.h"

#include "common/util/IndexedWeight.h"
#include "common/util/Weighted.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace com::veltorn::common::util {
namespace {

TEST(MathUtilTest, IntegerDrawsStayBelowTheUpperBound) {
  MathUtil::Seed(7);
  std::set<int> seen;
  // Two hundred draws give the four possible values room to turn up. The upper bound 2 is
  // excluded, but an empty range such as 5 to 5 returns its bound.
  for (int i = 0; i < 200; ++i) seen.insert(MathUtil::RandomRange(-2, 2));
  EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1}));
  EXPECT_EQ(MathUtil::RandomRange(5, 5), 5);
  EXPECT_EQ(MathUtil::Random(1), 0);
  EXPECT_THROW(MathUtil::RandomRange(3, 2), std::invalid_argument);
}

TEST(MathUtilTest, TheSameSeedGivesTheSameDraws) {
  MathUtil::Seed(42);
  const int first = MathUtil::Random(1000000);
  const double firstDouble = MathUtil::NextDouble();
  MathUtil::Seed(42);
  EXPECT_EQ(MathUtil::Random(1000000), first);
  EXPECT_EQ(MathUtil::NextDouble(), firstDouble);
}

TEST(MathUtilTest, PicksTheElementWhoseShareHoldsTheDraw) {
  const std::vector<IndexedWeight> weights{{0, 1}, {1, 0}, {2, 3}};
  struct Case {
    double draw;
    int index;
  };
  // The weights 1, 0 and 3 end at 1, 1 and 4. A draw of 0.999 falls in the first; 1.0 skips past
  // the first and the empty second to index 2; 4.0, the full total, still yields the last element.
  for (const Case& c : {Case{0.0, 0}, Case{0.999, 0}, Case{1.0, 2}, Case{3.999, 2}, Case{4.0, 2}}) {
    EXPECT_EQ(MathUtil::PickByWeight(weights, c.draw).Index, c.index) << c.draw;
  }
}

TEST(MathUtilTest, NeverSelectsAWeightOfZero) {
  MathUtil::Seed(3);
  const std::vector<std::shared_ptr<Weighted>> weights{std::make_shared<Weighted>(1.0f),
                                                       std::make_shared<Weighted>(0.0f),
                                                       std::make_shared<Weighted>(3.0f)};
  // Compares shared pointers, so the match is by identity and not by weight.
  for (int i = 0; i < 500; ++i) EXPECT_NE(MathUtil::selectByProbability(weights), weights[1]);
}

TEST(MathUtilTest, SelectionFailsWithoutAnyWeight) {
  const std::vector<Weighted> zero{Weighted(0.0f)};
  const std::vector<Weighted> none;
  const std::map<std::string, int> noWeights{{"a", 0}};
  EXPECT_THROW(MathUtil::selectByProbability(zero), std::runtime_error);
  EXPECT_THROW(MathUtil::selectByProbability(none), std::runtime_error);
  EXPECT_THROW(MathUtil::selectByProbability(noWeights), std::runtime_error);
}

TEST(MathUtilTest, SelectsAMapKeyByItsIntegerWeight) {
  MathUtil::Seed(11);
  const std::map<std::string, int> weights{{"never", 0}, {"often", 5}, {"rare", 1}};
  std::set<std::string> seen;
  for (int i = 0; i < 300; ++i) seen.insert(MathUtil::selectByProbability(weights));
  EXPECT_EQ(seen, (std::set<std::string>{"often", "rare"}));
}

}  // namespace
}  // namespace com::veltorn::common::util
