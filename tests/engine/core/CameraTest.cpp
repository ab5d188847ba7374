/*
 * Checks which camera counts as the main one and how much of the world a camera shows on screens
 * of different shapes. Both depend on the surroundings rather than the camera alone: the first on
 * tags, active state and scene order, the second on the screen size that the Application's backend
 * reports.
 */
#include "engine/core/Camera.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/headless/HeadlessBackend.h"

namespace {

engine::Camera& TaggedCamera(const char* name, const char* tag = "MainCamera") {
  engine::GameObject& object = engine::CreateObject(name);
  object.tag = tag;
  return object.AddComponent<engine::Camera>();
}

TEST(Camera, MainIsTheFirstLiveCameraOnAnObjectTaggedMainCamera) {
  engine::Application app;
  EXPECT_EQ(engine::Camera::main(), nullptr);
  TaggedCamera("untagged", "Untagged");
  engine::Camera& hidden = TaggedCamera("hidden");
  hidden.gameObject().SetActive(false);
  engine::Camera& switchedOff = TaggedCamera("switched off");
  switchedOff.SetEnabled(false);
  // Only an object's first camera counts: a second one does not stand in for a disabled first.
  switchedOff.gameObject().AddComponent<engine::Camera>();
  engine::Camera& later = TaggedCamera("later");
  engine::Camera& kept = TaggedCamera("kept");
  kept.gameObject().MarkPersistent();
  EXPECT_EQ(engine::Camera::main(), &kept) << "the persistent scene comes first";
  // The object stays until the frame ends, so the search moves on to the next camera only after
  // RunFrame.
  engine::Destroy(kept.gameObject());
  app.RunFrame();
  EXPECT_EQ(engine::Camera::main(), &later);
  // "hidden" was created before "later" and so goes ahead of it as soon as it is active: creation
  // order decides, not the time of activation.
  hidden.gameObject().SetActive(true);
  EXPECT_EQ(engine::Camera::main(), &hidden);
}

// A narrow screen keeps the width of the minimum aspect's view and sees more height instead.
TEST(Camera, AScreenNarrowerThanTheMinimumAspectSeesMoreHeightNotLessWidth) {
  struct Case {
    engine::Vec2 screen;
    float minimumAspect;
    engine::Vec2 view;  // world units
  };
  // The view is 10 units high by default. At 1024x768 the width stays at 10 * 16/9 = 17.78, so the
  // height grows to 17.78 / (4/3) = 13.33. A screen wider than the minimum keeps the height of 10
  // and sees more width, and a minimum of 0 turns the rule off, leaving 10 * 4/3 across.
  for (const Case& c :
       {Case{{1280, 720}, 16.0f / 9, {160.0f / 9, 10}},
        Case{{1024, 768}, 16.0f / 9, {160.0f / 9, 40.0f / 3}},
        Case{{700, 700}, 16.0f / 9, {160.0f / 9, 160.0f / 9}},
        Case{{1680, 720}, 16.0f / 9, {70.0f / 3, 10}}, Case{{1024, 768}, 0, {40.0f / 3, 10}}}) {
    // The screen size is fixed when the backend is made, so each case needs its own Application.
    engine::Application app(std::make_unique<engine::HeadlessBackend>(c.screen));
    engine::Camera& camera = TaggedCamera("camera");
    camera.minimumAspect = c.minimumAspect;
    const engine::Rect view = camera.WorldRect();
    EXPECT_NEAR(view.width, c.view.x, 1e-3f) << c.screen.x << "x" << c.screen.y;
    EXPECT_NEAR(view.height, c.view.y, 1e-3f) << c.screen.x << "x" << c.screen.y;
  }
}

}  // namespace
