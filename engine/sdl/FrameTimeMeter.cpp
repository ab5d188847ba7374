/*
 * Sorts frame times into 0.1 ms buckets for whole-run percentiles, and separately gathers a short
 * period for the readout, which restarts after each update.
 */
#include "engine/sdl/FrameTimeMeter.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace engine {

void FrameTimeMeter::Add(double seconds) {
  const double ms = std::clamp(seconds * 1000, 0.0, static_cast<double>(kLongestMs));
  // The clamp keeps the index within 0 to 1000: 16.68 ms lands in bucket 167, reported as 16.7.
  ++_histogram[static_cast<size_t>(std::lround(ms * kBucketsPerMs))];
  ++_frames;
  _periodSeconds += seconds;
  _periodLongest = std::max(_periodLongest, ms);
  ++_periodFrames;
  if (_periodSeconds < kReadoutSeconds) return;
  _readout =
      fmt::format("{:.1f} мс, до {:.1f} мс", _periodSeconds * 1000 / _periodFrames, _periodLongest);
  _periodSeconds = _periodLongest = 0;
  _periodFrames = 0;
}

double FrameTimeMeter::Percentile(double share) const {
  if (_frames == 0) return 0;
  // Rounded up to whole frames: the median of three frames needs two, so 10, 20 and 40 ms give 20.
  const auto needed = static_cast<long long>(std::ceil(share * static_cast<double>(_frames)));
  long long seen = 0;
  for (size_t bucket = 0; bucket < _histogram.size(); ++bucket) {
    seen += _histogram[bucket];
    if (seen >= needed) return static_cast<double>(bucket) / kBucketsPerMs;
  }
  return kLongestMs;
}

std::string FrameTimeMeter::Summary() const {
  return fmt::format("Frame times: {} frames, median {:.1f} ms, 99th percentile {:.1f} ms", _frames,
                     Percentile(0.5), Percentile(0.99));
}

}  // namespace engine
