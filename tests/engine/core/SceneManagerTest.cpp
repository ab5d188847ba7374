/*
 * Loads scenes from a source that notes each build index and puts one named object into the scene,
 * then checks when the old scene gives way to the new. LoadSceneNow acts at once, LoadScene during
 * the next frame and LoadSceneAsync on a later one. Looking up a name such as "object of 1" tells
 * which scene is in place.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"

namespace {

struct Scenes : testing::Test {
  engine::Application app;
  std::vector<int> built;

  void SetUp() override {
    app.scenes().SetSceneSource([this](engine::Scene& scene) {
      built.push_back(scene.buildIndex());
      scene.CreateDormant("object of " + std::to_string(scene.buildIndex()));
    });
    // The source must be set before this first load, which uses it to build scene 0.
    app.scenes().LoadSceneNow(0);
  }
};

TEST_F(Scenes, LoadReplacesTheActiveSceneOnTheNextFrame) {
  engine::LoadScene(1);
  EXPECT_EQ(app.scenes().activeBuildIndex(), 0);
  app.RunFrame();
  EXPECT_EQ(app.scenes().activeBuildIndex(), 1);
  EXPECT_EQ(engine::FindObject("object of 0"), nullptr);
  EXPECT_NE(engine::FindObject("object of 1"), nullptr);
}

TEST_F(Scenes, BackgroundLoadFinishesOnALaterFrame) {
  auto load = app.scenes().LoadSceneAsync(2);
  app.RunFrame();
  EXPECT_FALSE(load->isDone);
  EXPECT_EQ(app.scenes().activeBuildIndex(), 0);
  app.RunFrame();
  EXPECT_TRUE(load->isDone);
  EXPECT_EQ(app.scenes().activeBuildIndex(), 2);
}

TEST_F(Scenes, PersistentObjectsSurviveLoads) {
  engine::GameObject& keeper = engine::CreateObject("keeper");
  engine::GameObject& child = engine::CreateObject("child", &keeper.transform());
  engine::Ref<engine::GameObject> childRef(&child);
  // Only the parent is marked; the child survives because it hangs under it.
  keeper.MarkPersistent();
  engine::LoadScene(1);
  app.RunFrame();
  EXPECT_NE(engine::FindObject("keeper"), nullptr);
  EXPECT_TRUE(childRef);
}

// Reports, as it is destroyed, whether its neighbour already reads as going too.
struct NeighbourWatcher : engine::Component {
  engine::Ref<engine::GameObject> neighbour;
  bool* neighbourGoing = nullptr;
  void OnDestroy() override { *neighbourGoing = neighbour && neighbour->IsBeingDestroyed(); }
};

TEST_F(Scenes, AnUnloadedSceneReadsAsGoingBeforeItsFirstDestroyStep) {
  bool neighbourGoing = false;
  auto& watcher = engine::CreateObject("first").AddComponent<NeighbourWatcher>();
  // Created after the watcher's object. If objects were marked one at a time as they were
  // destroyed, this one would still read as staying and the flag would be false.
  watcher.neighbour = &engine::CreateObject("second");
  watcher.neighbourGoing = &neighbourGoing;
  engine::LoadScene(1);
  app.RunFrame();
  EXPECT_TRUE(neighbourGoing);
}

}  // namespace
