// Random order and picks over MathUtil's generator, and the text form of sequences.
#pragma once

#include "common/util/MathUtil.h"
#include "common/util/ReflectionUtils.h"
#include "common/util/TextForm.h"

#include <algorithm>
#include <ranges>
#include <string>
#include <vector>

namespace com::veltorn::common::util {

template <typename T>
concept ListRange = std::ranges::input_range<T> &&(ReflectionUtils::IsList<T>());

struct EnumerableExtension {
  template <std::ranges::input_range Range>
  static std::vector<std::ranges::range_value_t<Range>> Shuffle(const Range& sequence) {
    std::vector<std::ranges::range_value_t<Range>> shuffled(std::ranges::begin(sequence),
                                                            std::ranges::end(sequence));
    std::shuffle(shuffled.begin(), shuffled.end(), MathUtil::Generator());
    return shuffled;
  }
  // At most `count` elements, in random order.
  template <std::ranges::input_range Range>
  static std::vector<std::ranges::range_value_t<Range>> PickRandom(const Range& sequence,
                                                                   int count) {
    auto picked = Shuffle(sequence);
    picked.resize(std::min(picked.size(), static_cast<std::size_t>(std::max(count, 0))));
    return picked;
  }
  // One random element, or a default value for an empty sequence.
  template <std::ranges::input_range Range>
  static std::ranges::range_value_t<Range> PickRandom(const Range& sequence) {
    auto picked = PickRandom(sequence, 1);
    return picked.empty() ? std::ranges::range_value_t<Range>{} : picked.front();
  }

  // Every element followed by ", " (the text ends with the separator).
  template <std::ranges::input_range Range>
  static std::string ArrayString(const Range& sequence) {
    return Joined(sequence);
  }
  // For lists: the same, without spaces and then commas at either end.
  template <ListRange List>
  static std::string ArrayString(const List& list) {
    return Trim(Trim(Joined(list), " \t\n\r\f\v"), ",");
  }

 private:
  template <typename Range>
  static std::string Joined(const Range& sequence) {
    std::string text;
    for (const auto& element : sequence) text += ToText(element) + ", ";
    return text;
  }
  static std::string Trim(const std::string& text, const char* characters) {
    const auto first = text.find_first_not_of(characters);
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(characters) - first + 1);
  }
};

}  // namespace com::veltorn::common::util
