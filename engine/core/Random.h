// The engine's seedable random source. Float draws are uniform over the closed interval [a, b];
// integer draws over a ... b - 1 (a list index among 0 ... count - 1).
#pragma once

#include <cstdint>
#include <random>

namespace engine::Random {

void Seed(uint64_t seed);
// Uniform in [0, 1].
float Value();
float Range(float a, float b);
int Range(int a, int b);
// The generator itself, for library algorithms that take one.
std::mt19937_64& Generator();

}  // namespace engine::Random
