/*
 * Checks that the speed lines effect lifts the layers of the hero and the van and hides the
 * gameplay screen while it plays, then undoes all of it. The two shift calls form a pair: the
 * first adds the offset, the second takes it back.
 */
#include "game/run/hero/SpeedLinesVFX.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "tests/support/RunFixture.h"
#include "game/base/ScreenSwitcher.h"

namespace {

TEST(SpeedLinesVFXTest, RaisesTheHeroAndTheVanWhileItPlaysAndHidesTheScreens) {
  testing_support::RunFixture run;
  engine::GameObject& hud = engine::CreateObject("Hud");
  ScreenSwitcher& screens = engine::CreateObject("Screens").AddComponent<ScreenSwitcher>();
  // The same object is listed as switchable and as part of gameplay, so it is visible exactly when
  // the gameplay screen is shown.
  screens._allSwitchableObjects = {&hud};
  screens._gameplay = {&hud};
  auto& vorn = engine::CreateObject("VornLayer").AddComponent<RoadLayerObject>();
  auto& van = engine::CreateObject("VanLayer").AddComponent<RoadLayerObject>();
  // The head is a child of the hero's layer and is not handed to the effect, so the offset has to
  // reach it through the hierarchy.
  auto& head = engine::CreateObject("Head", &vorn.transform()).AddComponent<RoadLayerObject>();
  auto& effect = engine::CreateObject("SpeedLines").AddComponent<SpeedLinesVFX>();
  effect._additiolanLayerOffset = 50;
  effect._vornLayer = &vorn;
  effect._vanLayer = &van;

  effect.ShiftLayersForVFX();
  EXPECT_TRUE(effect._isVFXActive);
  EXPECT_EQ(vorn.aditionalOffset, 50);
  EXPECT_EQ(van.aditionalOffset, 50);
  EXPECT_EQ(head.aditionalOffset, 50) << "a part moves up with its body";
  EXPECT_FALSE(hud.activeSelf());

  effect.ShiftLayersFromVFX();
  EXPECT_FALSE(effect._isVFXActive);
  EXPECT_EQ(vorn.aditionalOffset, 0);
  EXPECT_EQ(van.aditionalOffset, 0);
  EXPECT_EQ(head.aditionalOffset, 0);
  EXPECT_TRUE(hud.activeSelf());
}

}  // namespace
