/*
 * Checks how roadside decorations are produced: a new one appears once the road has scrolled the
 * chosen spacing, as a child of the spawner and with its scroll speed. Because spacing is measured
 * along the road and not in time, a standing hero stops the supply. The fixture has one template
 * to choose from, which makes the outcome predictable.
 */
#include "game/run/track/BackgroundSpawner.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "tests/support/TrackFixture.h"
#include "game/run/track/Paralax.h"

namespace {

// The order of the members matters: the content folder and the application must exist before the
// hero, and the last initialiser writes a template there and loads it.
struct SpawnerCase : testing::Test {
  testing_support::TrackContent content;
  engine::Application app;
  VornController& hero = testing_support::AddIdleHero();
  BackgroundSpawner& spawner = [this]() -> BackgroundSpawner& {
    content.Write("Prefabs/Deco/Lamp.json",
                  R"({"type": "ObjectTemplate", "root": {"name": "Lamp", "scale": [2, 2]}})");
    engine::GameObject& object = engine::CreateObject("Decorations");
    object.transform().SetLocalPosition({12, 1, 0});
    auto& added = object.AddComponent<BackgroundSpawner>();
    added.Objects = {engine::resources::Load<engine::ObjectTemplate>("Prefabs/Deco/Lamp")};
    added.Speed = 0.5f;
    return added;
  }();

  int Spawned() const { return spawner.transform().childCount(); }
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) app.RunFrame();
  }
};

TEST_F(SpawnerCase, KeepsDecorationsComingAtTheSpacingOfTheRoad) {
  // Equal limits leave nothing to chance: the spacing is 2 each time.
  spawner.MinRate = spawner.MaxRate = 2;
  Run(600);
  ASSERT_GT(Spawned(), 5);
  for (int i = 0; i < Spawned(); ++i) {
    const engine::Transform& lamp = *spawner.transform().GetChild(i);
    // The template has a scale of 2, so a scale of 1 shows that the spawner sets its own.
    EXPECT_EQ(lamp.localScale(), (engine::Vec3{1, 1, 1}));
    EXPECT_FLOAT_EQ(lamp.gameObject().GetComponent<Paralax>()->MoveSpeedCoef, 0.5f);
    if (i == 0) continue;
    // The next one comes when the last has scrolled the spacing, less up to 8 frames' worth.
    const float gap =
        lamp.localPosition().x - spawner.transform().GetChild(i - 1)->localPosition().x;
    EXPECT_GT(gap, 1.7f) << i;
    EXPECT_LE(gap, 2.05f) << i;
  }
  // The template gives no position, so the height of 1 comes from the spawner's object.
  EXPECT_FLOAT_EQ(spawner.transform().GetChild(Spawned() - 1)->position().y, 1);
}

TEST_F(SpawnerCase, MakesNothingNewWhileTheRoadStands) {
  spawner.MinRate = spawner.MaxRate = 2;
  hero.SpeedMultiplyer = 0;
  Run(300);
  // The first object needs no scrolling and comes even now; the second would need the road to
  // move.
  EXPECT_EQ(Spawned(), 1);
}

TEST_F(SpawnerCase, ASpacingOfZeroMakesOneObjectAFrame) {
  spawner.MinRate = spawner.MaxRate = 0;
  Run(10);
  EXPECT_EQ(Spawned(), 10);  // never a whole stream inside one frame
}

TEST(BackgroundSpawner, WithoutObjectsItSaysSoAndMakesNothing) {
  engine::Application app;
  // In place before the frame runs, so the message is caught whenever the component writes it.
  engine::LogCapture log;
  engine::GameObject& object = engine::CreateObject("Decorations");
  object.AddComponent<BackgroundSpawner>();
  app.RunFrame();
  EXPECT_EQ(object.transform().childCount(), 0);
  EXPECT_TRUE(log.Contains("[BackgroundSpawner] 'Decorations' has no objects to spawn."));
}

}  // namespace
