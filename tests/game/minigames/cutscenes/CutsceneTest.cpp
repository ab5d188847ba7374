// The fight cutscene around a run: what it freezes when it starts, and what it gives back when
// it ends and tells its starter.
#include "game/minigames/cutscenes/Cutscene.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "tests/support/FightFixture.h"
#include "game/run/track/BarrelEmmiter.h"
#include "game/run/track/Bonus.h"
#include "game/run/track/GameObstacle.h"
#include "game/run/track/PatternsSpawner.h"

namespace {

using testing_support::FightFixture;

struct CutsceneTest : testing::Test {
  FightFixture scene;
  VornController& hero = scene.run().hero();

  // An obstacle and a coin on the road, each with its collider.
  void AddRoadObjects() {
    engine::GameObject& cone = engine::CreateObject("Cone");
    cone.transform().SetPosition({6, -2});
    cone.AddComponent<engine::BoxCollider2D>().isTrigger = true;
    cone.AddComponent<GameObstacle>();
    engine::GameObject& coin = engine::CreateObject("Coin");
    coin.transform().SetPosition({7, -2});
    coin.AddComponent<engine::CircleCollider2D>().isTrigger = true;
    coin.AddComponent<Bonus>();
    scene.run().RunFrame();
  }
  int ends = 0;  // how often the cutscene reported its end
  void Start() {
    scene.cutscene().StartFightCutscene([this] { ++ends; });
  }
  bool HasCollider(const char* name) {
    return engine::FindObject(name)->GetComponent<engine::Collider2D>() != nullptr;
  }
};

TEST_F(CutsceneTest, StartingTheFightCutsceneFreezesTheTrackAndMakesTheRoadHarmless) {
  AddRoadObjects();
  AudioManager::Instance()->Play("ShawarmaRunElectricNoise");
  Start();
  scene.run().RunFrame();
  EXPECT_FALSE(hero.IsInputWorking);
  EXPECT_FALSE(hero.CanCrash);
  EXPECT_TRUE(hero.isTrick);
  EXPECT_FALSE(BarrelEmmiter::Instance()->isSpawning);
  EXPECT_FALSE(scene.Playing("ShawarmaRunElectricNoise"));
  EXPECT_TRUE(scene.Playing("BeforeFight"));
  EXPECT_TRUE(scene.group("Intro").activeSelf());
  for (const char* name : {"Cone", "Coin"}) {
    ASSERT_NE(engine::FindObject(name), nullptr) << name << " stays on the road";
    EXPECT_FALSE(HasCollider(name)) << name;
  }
}

// The coins left on the road cannot be collected any more: one that scrolls away uncollected
// during the cutscene is not missed money, which could otherwise end the run there.
TEST_F(CutsceneTest, CoinsLeftOnTheRoadAreNotMissedMoney) {
  AddRoadObjects();
  Start();
  engine::Destroy(*engine::FindObject("Coin"));
  scene.run().RunFrame();
  EXPECT_EQ(hero.LostMoney.State(), 0);
}

TEST_F(CutsceneTest, TheWebVersionLeavesTheRoadsCollidersOn) {
  scene.run().settings().IsWebVersion = true;
  AddRoadObjects();
  Start();
  scene.run().RunFrame();
  scene.run().settings().IsWebVersion = false;
  EXPECT_TRUE(HasCollider("Cone"));
  EXPECT_TRUE(HasCollider("Coin"));
}

TEST_F(CutsceneTest, TheCutscenesEndPutsTheHeroBackAtHisHeightAndReportsTheEndOnce) {
  const engine::Vec3 before = hero.transform().position();
  Start();
  hero.transform().SetPosition({before.x + 1, before.y + 2.5f, before.z});  // the clip's doing
  scene.cutscene().StopFightCutscene();
  EXPECT_FLOAT_EQ(hero.transform().position().y, before.y);
  EXPECT_FLOAT_EQ(hero.transform().position().x, before.x + 1);
  EXPECT_TRUE(hero.CanCrash);
  EXPECT_FALSE(hero.isTrick);
  EXPECT_FALSE(hero.IsInputWorking) << "the dialog's end gives the controls back";
  EXPECT_TRUE(BarrelEmmiter::Instance()->isSpawning);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(Minigame::IsMinigame) << "the fight is its starter's to open";
  scene.cutscene().StopFightCutscene();
  EXPECT_EQ(ends, 1) << "an end without a new start is not reported again";
}

TEST_F(CutsceneTest, TheCrashStopsTheHeroAndTheDoorIsHeard) {
  scene.cutscene().PlayCarCrashAnim();
  EXPECT_EQ(hero.SpeedMultiplyer, 0);
  scene.cutscene().PlayKnockOutDoorSound();
  EXPECT_TRUE(scene.Playing("KnockOutDoor"));
}

TEST_F(CutsceneTest, TheFightCutscenesClipReportsItsEnd) {
  Start();
  scene.run().RunSeconds(2);
  EXPECT_EQ(hero.SpeedMultiplyer, 0) << "the van has crashed";
  EXPECT_EQ(ends, 0);
  scene.run().RunSeconds(1);
  EXPECT_EQ(ends, 1);
}

}  // namespace
