/*
 * Plays one scripted run on an empty road in which real key and click input opens the tuning
 * panel, changes a value and saves it. The log, the hero's progress and the saved XML then each
 * confirm a part of it.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "tests/apps/vorn-chase/ChaseRun.h"

namespace vorn_test {
namespace {

float Distance(const Trace& trace, long long frame) {
  return trace.AtFrame(frame)->at("hero").at("DistanceProgress").get<float>();
}

TEST(TuningPanelRun, AnEditInTheTuningPanelChangesTheRunningGameAndIsSaved) {
  ChaseRun chase;
  chase.UsePattern("");  // an empty road
  chase.extraArguments = " --dev";
  // The two backspaces remove the digits of 10 before 40 is typed.
  const Trace trace = chase.Run(R"(
    100 key-down f12
    101 key-up   f12
    110 click    distanceMultiplyer
    120 key-down backspace
    121 key-up   backspace
    122 key-down backspace
    123 key-up   backspace
    130 type     40
    140 click    SaveTuning
    150 key-down f12
    151 key-up   f12
  )", 260);
  ASSERT_EQ(trace.outcome.exitCode, 0) << trace.outcome.output;
  EXPECT_TRUE(trace.Logged("Tuning inspector opened"));
  EXPECT_TRUE(trace.Logged("Tuning applied"));
  EXPECT_TRUE(trace.Logged("Tuning inspector closed"));
  // Both spans are 30 frames, one before the panel opens and one after it closes, so their ratio
  // is that of the speeds: 40 / 10 = 4.
  const float before = Distance(trace, 90) - Distance(trace, 60);
  const float after = Distance(trace, 230) - Distance(trace, 200);
  ASSERT_GT(before, 0);
  EXPECT_NEAR(after / before, 4.0f, 0.5f) << "10 distance units a second became 40";

  std::ifstream saved(chase.dir.path() / "data1" / "Tuning.xml");
  const std::string xml((std::istreambuf_iterator<char>(saved)), {});
  EXPECT_NE(xml.find("<distanceMultiplyer>40</distanceMultiplyer>"), std::string::npos) << xml;
}

}  // namespace
}  // namespace vorn_test
