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
