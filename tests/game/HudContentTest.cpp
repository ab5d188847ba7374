// The HUD template: every view finds its label or slider and follows the run.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "tests/support/RunFixture.h"

using testing_support::RunFixture;

namespace {

// The HUD is instantiated from its real prefab by a callback handed to the fixture, so a renamed
// label in that prefab shows up here.
RunFixture::Options WithHud() {
  return {.addToScene = [](engine::Scene&) {
    engine::Instantiate(
        engine::resources::Load<engine::ObjectTemplate>("Prefabs/Game/Hud")->root());
  }};
}

// The path starts below the "Hud" object, with a slash between child names, and must lead to an
// object that carries a Text.
const std::string& TextOf(const char* path) {
  return engine::FindObject("Hud")
      ->transform()
      .Find(path)
      ->gameObject()
      .GetComponent<engine::Text>()
      ->text;
}

float SliderValue(const char* path) {
  return engine::FindObject("Hud")
      ->transform()
      .Find(path)
      ->gameObject()
      .GetComponent<engine::Slider>()
      ->value;
}

TEST(HudContentTest, TheViewsFollowTheRun) {
  RunFixture run(WithHud());
  VornController& hero = run.hero();
  EXPECT_EQ(TextOf("LostMoney"), "Упущено 0 из 35");
  EXPECT_NE(engine::FindObject("PauseButton"), nullptr);
  run.RunSeconds(1);
  // The states are set by hand, and the single frame after them lets the views catch up before the
  // checks.
  hero.SpeedMultiplyer = 0;
  hero.Progress.SetState(0.5f);
  hero.LostMoney.SetState(1);
  hero.DistanceProgress.SetState(150);
  run.stats().AddScore(3);
  run.RunFrame();
  EXPECT_EQ(TextOf("ChaseProgress/VanDistance"), "125 м");
  EXPECT_FLOAT_EQ(SliderValue("ChaseProgress/VornSlider"), 0.5f);
  EXPECT_FLOAT_EQ(SliderValue("ChaseProgress/RobbersSlider"), 0.5f);
  EXPECT_EQ(TextOf("LostMoney"), "Упущено 1 из 35");
  EXPECT_EQ(TextOf("Distance"), "150м");
  // Compared with the stats and not with 3, so the check holds whatever score the first second
  // brought.
  EXPECT_EQ(TextOf("Score"), std::to_string(run.stats().CurrentScore()));
  EXPECT_NEAR(SliderValue("FightProgress"), 0.5f, 0.02f);
}

}  // namespace
