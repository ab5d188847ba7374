// Real frame times of a window run: a short readout for the on-screen meter (--fps, F3) and the
// run's median and 99th percentile, logged when the window closes.
#pragma once

#include <array>
#include <string>

namespace engine {

class FrameTimeMeter {
 public:
  // Frames longer than this all count as this long, milliseconds.
  static constexpr int kLongestMs = 100;
  // How often the readout takes in the frames since its last update, seconds.
  static constexpr double kReadoutSeconds = 0.25;

  void Add(double seconds);
  // "16.7 мс, до 18.2 мс": the mean and the longest frame of the last readout period.
  const std::string& readout() const { return _readout; }
  long long frames() const { return _frames; }
  // The frame time that `share` (0..1) of the frames stay at or under, milliseconds, to the
  // histogram's 0.1 ms.
  double Percentile(double share) const;
  std::string Summary() const;

 private:
  static constexpr int kBucketsPerMs = 10;
  std::array<long long, kLongestMs * kBucketsPerMs + 1> _histogram{};
  long long _frames = 0;
  double _periodSeconds = 0, _periodLongest = 0;
  int _periodFrames = 0;
  std::string _readout;
};

}  // namespace engine
