// The headless haptics back end: remembers what would have been felt, in order, and how much. A
// long headless run plays haptics without end, so only the latest are kept.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/platform/HapticsBackend.h"

namespace engine {

class RecordingHaptics : public HapticsBackend {
 public:
  // The history holds at least this many of the latest, and at most twice as many.
  static constexpr size_t kKeptPlays = 1024;

  void Play(HapticType type) override {
    // Dropping the older half at once keeps a play's cost constant on average.
    if (_played.size() == 2 * kKeptPlays)
      _played.erase(_played.begin(), _played.begin() + kKeptPlays);
    _played.push_back(type);
    ++_total;
  }

  // The latest plays, oldest first: every one since the last clear while fewer than kKeptPlays.
  const std::vector<HapticType>& Played() const { return _played; }
  // Every play since the last clear.
  size_t Total() const { return _total; }
  void Clear() {
    _played.clear();
    _total = 0;
  }

 private:
  std::vector<HapticType> _played;
  size_t _total = 0;
};

}  // namespace engine
