/*
 * Checks that an object is destroyed once it is far enough left of the camera's view, and also
 * when there is no main camera to measure against. Weak references tell afterwards which objects
 * are left.
 */
#include "game/run/track/OutOfScreenDestroyer.h"

#include <gtest/gtest.h>

#include "engine/core/Camera.h"
#include "engine/core/World.h"

namespace {

TEST(OutOfScreenDestroyer, RemovesObjectsPastTheMarginLeftOfTheScreen) {
  engine::Application app;
  engine::GameObject& cameraObject = engine::CreateObject("Main Camera");
  cameraObject.tag = "MainCamera";
  // The camera stands at z -10, so a viewport point at depth 10 lands on the plane z 0.
  cameraObject.transform().SetLocalPosition({0, 0, -10});
  const engine::Camera& camera = cameraObject.AddComponent<engine::Camera>();

  struct Case {
    float viewportX;
    bool destroyed;
  } cases[] = {{0.5f, false}, {-0.29f, false}, {-0.31f, true}, {-2, true}};
  std::vector<engine::Ref<engine::GameObject>> objects;
  for (const Case& c : cases) {
    engine::GameObject& object = engine::CreateObject("Cone");
    object.transform().SetLocalPosition(camera.ViewportToWorldPoint({c.viewportX, 0.5f, 10}));
    object.AddComponent<OutOfScreenDestroyer>();
    objects.emplace_back(&object);
  }
  app.RunFrame();
  for (size_t i = 0; i < objects.size(); ++i)
    EXPECT_EQ(objects[i].Get() == nullptr, cases[i].destroyed) << cases[i].viewportX;
}

TEST(OutOfScreenDestroyer, WithoutACameraTheObjectGoes) {
  engine::Application app;
  engine::GameObject& object = engine::CreateObject("Cone");
  object.AddComponent<OutOfScreenDestroyer>();
  const engine::Ref<engine::GameObject> ref(&object);
  app.RunFrame();
  EXPECT_EQ(ref.Get(), nullptr);
}

}  // namespace
