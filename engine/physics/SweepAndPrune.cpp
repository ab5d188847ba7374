#include "engine/physics/SweepAndPrune.h"

#include <algorithm>

namespace engine {

void SweepAndPrune::Remove(int id) {
  if (auto it = std::find(_sorted.begin(), _sorted.end(), id); it != _sorted.end()) {
    _sorted.erase(it);
  } else {
    std::erase(_unsorted, id);
  }
}

void SweepAndPrune::Update(const std::vector<Rect>& bounds) {
  auto leftOf = [&](int a, int b) { return bounds[a].x < bounds[b].x; };
  // Insertion sort: near-linear on last frame's order.
  for (size_t i = 1; i < _sorted.size(); ++i) {
    const int id = _sorted[i];
    size_t j = i;
    for (; j > 0 && leftOf(id, _sorted[j - 1]); --j) _sorted[j] = _sorted[j - 1];
    _sorted[j] = id;
  }
  if (!_unsorted.empty()) {
    // Newcomers (a whole scene at once, a spawned pattern) are sorted apart and merged in.
    std::sort(_unsorted.begin(), _unsorted.end(), leftOf);
    const auto middle = _sorted.insert(_sorted.end(), _unsorted.begin(), _unsorted.end());
    std::inplace_merge(_sorted.begin(), middle, _sorted.end(), leftOf);
    _unsorted.clear();
  }
  _extents.resize(_sorted.size());
  for (size_t i = 0; i < _sorted.size(); ++i) {
    const Rect& r = bounds[_sorted[i]];
    _extents[i] = {r.x, r.xMax(), r.y, r.yMax()};
  }
}

}  // namespace engine
