// Counts changes to the object tree and to the components objects hold (one added or removed,
// one being destroyed, a new parent), so that lookups over them, such as the UI's root canvases
// and parent rectangles, are remembered until the next change instead of walked on every call.
#pragma once

#include <cstdint>

namespace engine {

class HierarchyVersion {
 public:
  static uint64_t Current() { return _version; }
  static void Changed() { ++_version; }

 private:
  static inline uint64_t _version = 1;  // 0 is never current: a cache at 0 is always stale
};

}  // namespace engine
