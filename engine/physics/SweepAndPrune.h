// The broad phase: proxies kept sorted by the left edge of their bounds. Objects move little
// from frame to frame, so the order is repaired by insertion sort instead of sorted anew, and
// the sweep only compares proxies whose x ranges overlap.
//
// Each proxy belongs to a group (its rigid body): two proxies of one group never pair, and
// ungrouped ones pair only with grouped ones, so the sweep from an ungrouped proxy visits only
// the grouped proxies after it.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class SweepAndPrune {
 public:
  using Group = const void*;  // null: ungrouped

  struct Proxy {
    Rect bounds;
    Group group;
  };

  // A new id is placed at the next Update.
  void Insert(int id) { _unsorted.push_back(id); }
  void Remove(int id);

  // Asks proxyOf(id) for every proxy's current bounds and group, once each, and restores the
  // order for them.
  template <typename Fn>
  void Update(Fn&& proxyOf) {
    for (Entry& entry : _entries) entry = MakeEntry(entry.id, proxyOf(entry.id));
    const size_t settled = _entries.size();
    for (int id : _unsorted) _entries.push_back(MakeEntry(id, proxyOf(id)));
    _unsorted.clear();
    Sort(settled);
  }

  // Calls onPair(a, b) for every two proxies of different groups, at least one grouped, whose
  // bounds overlap (touching edges do not), with the bounds of the last Update.
  template <typename Fn>
  void ForEachOverlap(Fn&& onPair) const {
    const size_t count = _entries.size();
    size_t nextGrouped = 0;  // in _grouped: the first one after the entry being swept
    for (size_t i = 0; i < count; ++i) {
      const Entry a = _entries[i];
      if (a.group) {
        for (size_t j = i + 1; j < count && !(_entries[j].xMin >= a.xMax); ++j)
          Test(a, _entries[j], onPair);
        continue;
      }
      while (nextGrouped < _grouped.size() && _grouped[nextGrouped] <= i) ++nextGrouped;
      for (size_t k = nextGrouped; k < _grouped.size(); ++k) {
        const Entry& b = _entries[_grouped[k]];
        if (b.xMin >= a.xMax) break;
        Test(a, b, onPair);
      }
    }
  }

 private:
  // A proxy's bounds and group beside its id, in sweep order, so that sorting and sweeping read
  // memory in order instead of looking each id up.
  struct Entry {
    float xMin, xMax, yMin, yMax;
    Group group;
    int id;
  };

  static Entry MakeEntry(int id, const Proxy& proxy) {
    const Rect& r = proxy.bounds;
    return {r.x, r.xMax(), r.y, r.yMax(), proxy.group, id};
  }
  // Repairs the order of the first `settled` entries, which were in order for last frame's
  // bounds, merges the rest in and lists the grouped ones.
  void Sort(size_t settled);

  // Non-short-circuit: the y overlap is a coin toss the branch predictor would lose.
  template <typename Fn>
  static void Test(const Entry& a, const Entry& b, Fn& onPair) {
    if ((b.yMin < a.yMax) & (a.yMin < b.yMax) & (a.group != b.group)) onPair(a.id, b.id);
  }

  std::vector<Entry> _entries;
  std::vector<size_t> _grouped;  // positions in _entries of the grouped ones, as of Update
  std::vector<int> _unsorted;    // inserted since the last Update
};

}  // namespace engine
