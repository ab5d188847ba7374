// The broad phase: proxies kept sorted by the left edge of their bounds. Objects move little
// from frame to frame, so the order is repaired by insertion sort instead of sorted anew, and
// the sweep only compares proxies whose x ranges overlap.
#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {

class SweepAndPrune {
 public:
  // Ids index the bounds array given to Update; a new id is placed at the next Update.
  void Insert(int id) { _unsorted.push_back(id); }
  void Remove(int id);

  // Restores the order for the current bounds.
  void Update(const std::vector<Rect>& bounds);

  // Calls onPair(a, b) for every two proxies whose bounds overlap (touching edges do not).
  template <typename Fn>
  void ForEachOverlap(const std::vector<Rect>& bounds, Fn&& onPair) const {
    for (size_t i = 0; i < _sorted.size(); ++i) {
      const Rect& a = bounds[_sorted[i]];
      for (size_t j = i + 1; j < _sorted.size(); ++j) {
        const Rect& b = bounds[_sorted[j]];
        if (b.x >= a.xMax()) break;
        if (b.y < a.yMax() && a.y < b.yMax()) onPair(_sorted[i], _sorted[j]);
      }
    }
  }

 private:
  std::vector<int> _sorted;
  std::vector<int> _unsorted;  // inserted since the last Update
};

}  // namespace engine
