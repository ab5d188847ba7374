#include "engine/physics/SweepAndPrune.h"

#include <algorithm>

namespace engine {

void SweepAndPrune::Remove(int id) {
  const auto it = std::find_if(_entries.begin(), _entries.end(),
                               [id](const Entry& entry) { return entry.id == id; });
  if (it == _entries.end()) {
    std::erase(_unsorted, id);
    return;
  }
  // The grouped list keeps pointing at the entries that stay.
  const auto position = static_cast<size_t>(it - _entries.begin());
  _entries.erase(it);
  std::erase(_grouped, position);
  for (size_t& grouped : _grouped)
    if (grouped > position) --grouped;
}

void SweepAndPrune::Sort(size_t settled) {
  const auto middle = _entries.begin() + static_cast<std::ptrdiff_t>(settled);
  auto leftOf = [](const Entry& a, const Entry& b) { return a.xMin < b.xMin; };
  // Insertion sort: near-linear on last frame's order.
  for (auto it = _entries.begin() + 1; it < middle; ++it) {
    if (!leftOf(*it, *(it - 1))) continue;
    const Entry moving = *it;
    auto hole = it;
    for (; hole != _entries.begin() && leftOf(moving, *(hole - 1)); --hole) *hole = *(hole - 1);
    *hole = moving;
  }
  if (middle != _entries.end()) {
    // Newcomers (a whole scene at once, a spawned pattern) are sorted apart and merged in.
    std::sort(middle, _entries.end(), leftOf);
    std::inplace_merge(_entries.begin(), middle, _entries.end(), leftOf);
  }
  _grouped.clear();
  for (size_t i = 0; i < _entries.size(); ++i)
    if (_entries[i].group) _grouped.push_back(i);
}

}  // namespace engine
