#include "engine/core/Camera.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"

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
  engine::Destroy(kept.gameObject());
  app.RunFrame();
  EXPECT_EQ(engine::Camera::main(), &later);
  hidden.gameObject().SetActive(true);
  EXPECT_EQ(engine::Camera::main(), &hidden);
}

}  // namespace
