/*
 * Checks that the slider shows the covered distance as a share of RunDistance. The hero's speed is
 * set to zero, so a frame does not add to the distance that a test has set. The slider is read
 * after a frame has run: 150 of 300 gives 0.5.
 */
#include "game/screens/hud/DistanceFromVanSlider.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "tests/support/RunFixture.h"

namespace {

TEST(DistanceFromVanSliderTest, FillsAsTheHeroNearsTheFight) {
  testing_support::RunFixture run;
  run.settings().RunDistance = 300;
  VornController& hero = run.hero();
  hero.DistanceProgress.SetState(0);
  engine::GameObject& object = engine::CreateObject("ToFight");
  auto& slider = object.AddComponent<engine::Slider>();
  object.AddComponent<DistanceFromVanSlider>();
  hero.SpeedMultiplyer = 0;
  run.RunFrame();
  EXPECT_FLOAT_EQ(slider.value, 0);
  hero.DistanceProgress.SetState(150);
  run.RunFrame();
  EXPECT_FLOAT_EQ(slider.value, 0.5f);
  hero.DistanceProgress.SetState(300);
  run.RunFrame();
  EXPECT_FLOAT_EQ(slider.value, 1);
}

TEST(DistanceFromVanSliderTest, AStartAtTheFightDistanceShowsAFullSlider) {
  testing_support::RunFixture run;
  // With a distance of zero the share would be 0 / 0, which is not a number; the slider must show
  // 1 instead.
  run.settings().RunDistance = 0;
  run.hero().DistanceProgress.SetState(0);
  run.hero().SpeedMultiplyer = 0;
  engine::GameObject& object = engine::CreateObject("ToFight");
  auto& slider = object.AddComponent<engine::Slider>();
  object.AddComponent<DistanceFromVanSlider>();
  run.RunFrames(2);
  EXPECT_FLOAT_EQ(slider.value, 1);
}

}  // namespace
