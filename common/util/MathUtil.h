// Random draws over one shared, seedable generator (Seed makes runs repeatable):
// integer draws give min ... max - 1, and weighted selection picks by the elements' weights.
#pragma once

#include "common/util/IWeighted.h"

#include <concepts>
#include <cstdint>
#include <iterator>
#include <random>
#include <ranges>
#include <stdexcept>
#include <type_traits>

namespace com::veltorn::common::util {

namespace detail {

template <typename T>
const IWeighted& AsWeighted(const T& element) {
  if constexpr (std::is_base_of_v<IWeighted, T>) {
    return element;
  } else {
    return *element;  // a pointer or smart pointer to a weighted element
  }
}

}  // namespace detail

// A weighted value, or a pointer or smart pointer to one.
template <typename T>
concept WeightedElement = std::is_base_of_v<IWeighted, T> || requires(const T& element) {
  requires std::is_base_of_v<IWeighted, std::remove_cvref_t<decltype(*element)>>;
};

template <typename T>
concept IntWeightedEntry = requires(const T& entry) {
  entry.first;
  { entry.second } -> std::convertible_to<int>;
};

class MathUtil {
 public:
  static void Seed(uint64_t seed);
  static std::mt19937_64& Generator();

  // Uniform in [min, max - 1]; min when max equals it. Throws std::invalid_argument when max < min.
  static int RandomRange(int min, int max);
  // Uniform in [0, max - 1].
  static int Random(int max) { return RandomRange(0, max); }
  // Uniform in [0, 1).
  static double NextDouble();

  // An element chosen with a chance proportional to its weight; weight 0 is never chosen.
  // Throws std::runtime_error("failed to select by probability") when nothing can be.
  template <std::ranges::forward_range Range>
  requires WeightedElement<std::ranges::range_value_t<Range>>
  static std::ranges::range_value_t<Range> selectByProbability(const Range& elements) {
    double sum = 0;
    for (const auto& element : elements) sum += detail::AsWeighted(element).Weight();
    return PickByWeight(elements, sum * NextDouble());
  }
  // The key of an entry chosen with a chance proportional to its integer weight.
  template <std::ranges::forward_range Map>
  requires IntWeightedEntry<std::ranges::range_value_t<Map>>
  static auto selectByProbability(const Map& weights) {
    int sum = 0;
    for (const auto& entry : weights) sum += entry.second;
    if (sum <= 0) throw std::runtime_error(kFailure);
    const int draw = RandomRange(0, sum);
    int total = 0;
    for (const auto& entry : weights) {
      if (total <= draw && draw < total + entry.second) return entry.first;
      total += entry.second;
    }
    throw std::runtime_error(kFailure);
  }

  // The element whose share of the running total holds `draw`. A draw at the very top (from
  // rounding) takes the last element that has weight, so a valid list never fails.
  template <std::ranges::forward_range Range>
  requires WeightedElement<std::ranges::range_value_t<Range>>
  static std::ranges::range_value_t<Range> PickByWeight(const Range& elements, double draw) {
    double total = 0;
    auto lastWeighted = std::ranges::end(elements);
    for (auto it = std::ranges::begin(elements); it != std::ranges::end(elements); ++it) {
      const double weight = detail::AsWeighted(*it).Weight();
      if (weight > 0) lastWeighted = it;
      if (total <= draw && draw < total + weight) return *it;
      total += weight;
    }
    if (lastWeighted != std::ranges::end(elements) && draw >= total) return *lastWeighted;
    throw std::runtime_error(kFailure);
  }

 private:
  static constexpr const char* kFailure = "failed to select by probability";
};

}  // namespace com::veltorn::common::util
