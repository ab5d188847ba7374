/*
 * Builds the objects that track tests need: a van assembled in code, a hero with trigger
 * colliders, a camera and copies of templates. The hero comes first, since the score collider is
 * parented to him and stored in his field. Creating and placing objects runs no frames; a test
 * calls RunFrames for that.
 */
#include "tests/support/VanFixture.h"

#include "engine/core/Camera.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/resources/Resources.h"
#include "game/base/ScoreCollector.h"
#include "tests/support/TrackFixture.h"

namespace testing_support {

// Members are initialised in declaration order, and each object needs its parent's transform, so
// root, node and body must stay declared in that order, ahead of the two components.
VanFromCode::VanFromCode()
    : root(engine::CreateObject("Van")),
      node(engine::CreateObject("LineNode", &root.transform())),
      body(engine::CreateObject("Body", &node.transform())),
      van(root.AddComponent<EnemyController>()),
      outline(body.AddComponent<engine::SpriteRenderer>()) {
  van.carEnemy = &body;
  van.Outline = &outline;
  // The handler keeps `this`, so the fixture must stay at its address while the van can raise the
  // event.
  van.OnPathChanged.Add([this] { ++pathChanged; });
}

VornController& AddHeroWithBody(engine::Vec2 feet) {
  VornController& hero = AddIdleHero();
  engine::GameObject& object = hero.gameObject();
  object.transform().SetPosition({feet.x, feet.y, 0});
  auto& body = object.AddComponent<engine::Rigidbody2D>();
  body.bodyType = engine::RigidbodyType2D::Kinematic;
  body.gravityScale = 0;
  auto& collider = object.AddComponent<engine::BoxCollider2D>();
  collider.isTrigger = true;
  collider.size = {0.6f, 0.8f};
  // Half the height, 0.8 / 2 = 0.4, puts the box's lower edge exactly at the feet.
  collider.offset = {0, 0.4f};
  hero._collider = &collider;
  return hero;
}

engine::BoxCollider2D& AddScoreCollider(VornController& hero, float height) {
  engine::GameObject& object = engine::CreateObject("ScoreCollider", &hero.transform());
  object.transform().SetLocalPosition({0, height, 0});
  object.AddComponent<ScoreCollector>();
  auto& collider = object.AddComponent<engine::BoxCollider2D>();
  collider.isTrigger = true;
  collider.size = {0.6f, 0.6f};
  hero._scoreCollider = &collider;
  return collider;
}

void AddMainCamera() {
  engine::GameObject& object = engine::CreateObject("Main Camera");
  object.tag = "MainCamera";
  object.transform().SetPosition({0, 0, -10});
  object.AddComponent<engine::Camera>();
}

engine::GameObject& Spawn(std::string_view templatePath, engine::Vec2 at) {
  auto source = engine::resources::Load<engine::ObjectTemplate>(templatePath);
  return engine::Instantiate(source->root(), engine::Vec3{at.x, at.y, 0});
}

void RunFrames(engine::Application& app, int frames) {
  for (int i = 0; i < frames; ++i) app.RunFrame();
}

void MoveTo(engine::GameObject& object, engine::Vec2 at) {
  // Depth is kept; only x and y change.
  object.transform().SetPosition({at.x, at.y, object.transform().position().z});
}

}  // namespace testing_support
