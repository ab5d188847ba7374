#include "engine/core/Random.h"

namespace engine::Random {

std::mt19937_64& Generator() {
  static std::mt19937_64 generator{std::random_device{}()};
  return generator;
}

void Seed(uint64_t seed) { Generator().seed(seed); }

float Value() {
  // 24 random bits over 2^24 - 1 steps, so both ends can be drawn.
  constexpr uint64_t kSteps = (1u << 24) - 1;
  return static_cast<float>(static_cast<double>(Generator()() >> 40) / kSteps);
}

float Range(float a, float b) { return a + (b - a) * Value(); }

int Range(int a, int b) {
  if (b <= a) return a;
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - a);
  // Rejection keeps the draw uniform for every span.
  const uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  uint64_t draw;
  do draw = Generator()();
  while (draw >= limit);
  return static_cast<int>(a + static_cast<int64_t>(draw % span));
}

}  // namespace engine::Random
