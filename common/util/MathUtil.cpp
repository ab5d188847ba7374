/*
 * Feeds every draw from one generator, seeded at random on first use; after Seed, the same calls
 * in the same order give the same results.
 */
#include "common/util/MathUtil.h"

namespace com::veltorn::common::util {

std::mt19937_64& MathUtil::Generator() {
  static std::mt19937_64 generator{std::random_device{}()};
  return generator;
}

void MathUtil::Seed(uint64_t seed) {
  Generator().seed(seed);
}

int MathUtil::RandomRange(int min, int max) {
  if (max < min) throw std::invalid_argument("RandomRange: max is below min");
  // Without this, max - 1 would fall below min, which the distribution does not allow. Nothing is
  // drawn, so the generator does not advance.
  if (max == min) return min;
  return std::uniform_int_distribution<int>(min, max - 1)(Generator());
}

double MathUtil::NextDouble() {
  // The top 53 bits scaled by 2^-53: every double step in [0, 1), never 1.
  return static_cast<double>(Generator()() >> 11) * 0x1.0p-53;
}

}  // namespace com::veltorn::common::util
