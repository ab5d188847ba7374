// Orders keys naturally but never calls two keys equal, so sorted lists can hold equal keys and
// a new key lands in front of the equal ones already there.
#pragma once

namespace com::veltorn::common::events {

template <typename TKey>
struct DuplicateKeyComparer {
  static int Compare(const TKey& x, const TKey& y) { return x < y ? -1 : 1; }
};

}  // namespace com::veltorn::common::events
