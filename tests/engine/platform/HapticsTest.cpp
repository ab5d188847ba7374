#include "engine/platform/Haptics.h"

#include <gtest/gtest.h>

#include "engine/platform/RecordingHaptics.h"

namespace engine {
namespace {

class HapticsTest : public testing::Test {
 protected:
  void SetUp() override { Haptics::Reset(); }
  void TearDown() override { Haptics::Reset(); }
  const std::vector<HapticType>& Played() {
    return dynamic_cast<RecordingHaptics&>(Haptics::Backend()).Played();
  }
};

TEST_F(HapticsTest, TheDefaultBackEndRecordsWhatIsPlayedInOrder) {
  Haptics::Play(HapticType::LightImpact);
  Haptics::Play(HapticType::Failure);
  EXPECT_EQ(Played(), (std::vector{HapticType::LightImpact, HapticType::Failure}));
}

TEST_F(HapticsTest, ALongRunKeepsOnlyTheLatestPlays) {
  RecordingHaptics recorder;
  const size_t plays = 100 * RecordingHaptics::kKeptPlays + 7;
  for (size_t i = 0; i < plays; ++i) {
    recorder.Play(i % 2 ? HapticType::Success : HapticType::Failure);
  }
  EXPECT_EQ(recorder.Total(), plays);
  EXPECT_GE(recorder.Played().size(), RecordingHaptics::kKeptPlays);
  EXPECT_LE(recorder.Played().size(), 2 * RecordingHaptics::kKeptPlays);
  // The last play was number plays - 1, an even one.
  EXPECT_EQ(recorder.Played().back(), HapticType::Failure);
  EXPECT_EQ(recorder.Played().end()[-2], HapticType::Success);
}

TEST_F(HapticsTest, ADisabledSwitchPlaysNothingUntilEnabledAgain) {
  EXPECT_TRUE(Haptics::IsEnabled());
  Haptics::SetEnabled(false);
  Haptics::Play(HapticType::HeavyImpact);
  EXPECT_FALSE(Haptics::IsEnabled());
  EXPECT_TRUE(Played().empty());
  Haptics::SetEnabled(true);
  Haptics::Play(HapticType::Selection);
  EXPECT_EQ(Played(), std::vector{HapticType::Selection});
}

TEST_F(HapticsTest, TheSwitchOutlivesAChangeOfBackEnd) {
  Haptics::SetEnabled(false);
  auto& recorder = Haptics::Install(std::make_unique<RecordingHaptics>());
  Haptics::Play(HapticType::Success);
  EXPECT_TRUE(recorder.Played().empty());
}

}  // namespace
}  // namespace engine
