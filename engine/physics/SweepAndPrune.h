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

  // Calls onPair(a, b) for every two proxies whose bounds overlap (touching edges do not), with
  // the bounds of the last Update.
  template <typename Fn>
  void ForEachOverlap(Fn&& onPair) const {
    const size_t count = _sorted.size();
    for (size_t i = 0; i < count; ++i) {
      const Extent a = _extents[i];
      for (size_t j = i + 1; j < count && !(_extents[j].xMin >= a.xMax); ++j) {
        const Extent& b = _extents[j];
        if (b.yMin < a.yMax && a.yMin < b.yMax) onPair(_sorted[i], _sorted[j]);
      }
    }
  }

 private:
  // The bounds in sweep order, side by side, so that the sweep reads memory in order.
  struct Extent {
    float xMin, xMax, yMin, yMax;
  };

  std::vector<int> _sorted;
  std::vector<Extent> _extents;  // of _sorted, same order
  std::vector<int> _unsorted;    // inserted since the last Update
};

}  // namespace engine
