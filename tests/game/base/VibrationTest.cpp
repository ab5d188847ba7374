/*
 * Checks the vibration switch: it gates haptics for the whole game, shows its state on two
 * objects, and is kept both in the process and in the preferences. Because that state outlives a
 * single application, the tests switch vibration back on and reset the haptics before they finish.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/RecordingHaptics.h"
#include "game/base/Vibration.h"

namespace {

TEST(Vibration, TheSwitchSilencesEveryHapticCallAndShowsItsState) {
  engine::Application app;
  auto& haptics = engine::Haptics::Install(std::make_unique<engine::RecordingHaptics>());
  engine::GameObject& off = engine::CreateObject("Off");
  engine::GameObject& on = engine::CreateObject("On");
  auto& vibration = engine::CreateObject("Vibration").AddComponent<Vibration>();
  // The order matters: the first object is shown while vibration is off, the second while it is
  // on.
  vibration._vibrationSettingsButtons = {&off, &on};

  vibration.Switch(false);
  engine::Haptics::Play(engine::HapticType::Success);  // as any other part of the game would
  vibration.PlayLightHaptic();
  EXPECT_TRUE(haptics.Played().empty());
  EXPECT_TRUE(off.activeSelf());
  EXPECT_FALSE(on.activeSelf());

  vibration.Switch(true);
  vibration.PlayLightHaptic();
  // The two calls made while switched off are not replayed later, so a single entry remains.
  ASSERT_EQ(haptics.Played().size(), 1u);
  EXPECT_EQ(haptics.Played()[0], engine::HapticType::Selection);
  EXPECT_TRUE(on.activeSelf());
  engine::Haptics::Reset();
}

TEST(Vibration, TheSwitchLastsForTheProcess) {
  engine::Application app;
  engine::CreateObject("a").AddComponent<Vibration>().Switch(false);
  EXPECT_FALSE(Vibration::IsActive());
  auto& again = engine::CreateObject("b").AddComponent<Vibration>();
  app.RunFrame();  // its start step applies the process-wide state
  EXPECT_FALSE(engine::Haptics::IsEnabled());
  // The state is process-wide, so leaving it off would carry over into later tests.
  again.Switch(true);
  engine::Haptics::Reset();
}

TEST(Vibration, TheStoredSwitchAppliesAtStart) {
  engine::Prefs::Reset();
  // Zero stored under this key means off, and it must be there before the component starts.
  engine::Prefs::SetInt(Vibration::kVibrationOnKey, 0);
  {
    engine::Application app;
    engine::CreateObject("Vibration").AddComponent<Vibration>();
    app.RunFrame();
    EXPECT_FALSE(Vibration::IsActive());
    EXPECT_FALSE(engine::Haptics::IsEnabled());
    // This has to happen inside the block, while the component still exists. The stored value is
    // then read after the application is gone.
    engine::FindObjectOfType<Vibration>()->Switch(true);
  }
  EXPECT_EQ(engine::Prefs::GetInt(Vibration::kVibrationOnKey), 1);
  engine::Prefs::Reset();
  engine::Haptics::Reset();
}

}  // namespace
