/*
 * Feeds made-up frame durations in seconds to the meter and checks what comes back in
 * milliseconds: percentiles over all added frames, and a text readout that is renewed only from
 * time to time.
 */
#include "engine/sdl/FrameTimeMeter.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(FrameTimeMeter, PercentilesComeFromEveryFrameOfTheRun) {
  FrameTimeMeter meter;
  for (int i = 0; i < 98; ++i) meter.Add(0.0167);
  meter.Add(0.025);
  meter.Add(0.5);  // a stall counts as the longest the meter holds
  EXPECT_EQ(meter.frames(), 100);
  EXPECT_NEAR(meter.Percentile(0.5), 16.7, 0.05);
  EXPECT_NEAR(meter.Percentile(0.99), 25, 0.05);
  EXPECT_NEAR(meter.Percentile(1), FrameTimeMeter::kLongestMs, 0.05);
  EXPECT_EQ(FrameTimeMeter().Percentile(0.99), 0) << "no frames yet";
}

TEST(FrameTimeMeter, TheReadoutShowsTheMeanAndTheLongestFrameOfItsLastPeriod) {
  FrameTimeMeter meter;
  EXPECT_EQ(meter.readout(), "");
  for (int i = 0; i < 14; ++i) meter.Add(0.016);
  meter.Add(0.030);
  // Fourteen frames of 16 ms and one of 30 add up to 254 ms, a mean of 16.93.
  EXPECT_EQ(meter.readout(), "16.9 мс, до 30.0 мс");
  for (int i = 0; i < 5; ++i) meter.Add(0.010);
  EXPECT_EQ(meter.readout(), "16.9 мс, до 30.0 мс") << "updated a few times a second";
}

}  // namespace
}  // namespace engine
