/*
 * Sends events through the static Analytics interface and checks that the recording back end
 * received them in order with the same names and values.
 */
#include "engine/platform/Analytics.h"

#include <gtest/gtest.h>

#include "engine/platform/RecordingAnalytics.h"

namespace engine {
namespace {

TEST(AnalyticsTest, PassesInitialisationAndEventsToTheBackEndUnchanged) {
  // The state is static, so it is reset before and after.
  Analytics::Reset();
  Analytics::Initialize();
  Analytics::DesignEvent("Jump", 12.5f);
  Analytics::DesignEvent("Coins picked up", 300);
  auto& recorder = dynamic_cast<RecordingAnalytics&>(Analytics::Backend());
  EXPECT_EQ(recorder.InitializeCount(), 1);
  EXPECT_EQ(recorder.Events(),
            (std::vector<DesignEventRecord>{{"Jump", 12.5f}, {"Coins picked up", 300}}));
  Analytics::Reset();
}

}  // namespace
}  // namespace engine
