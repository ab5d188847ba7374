/*
 * Checks that a trigger zone switches an action object on when the hero enters and off when he
 * leaves, ignoring other bodies. The zone is a child of the object it arms, and the hero's
 * collider is a child of his, so both have to be found by looking up the hierarchy. Crate stands
 * for the action object and records each SetState call.
 */
#include "game/run/track/ObstacleActivationTrigger.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/World.h"
#include "engine/meta/Type.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/base/IActionObject.h"
#include "tests/support/TrackFixture.h"

namespace {

class Crate : public engine::Component, public IActionObject {
 public:
  // Keeps every call in order, so a repeated or missing switch shows up and not just the last
  // state.
  std::vector<bool> states;
  void Activate() override {}
  void SetState(bool v) override { states.push_back(v); }
};

}  // namespace

// Registered at global scope, which is why the anonymous namespace is closed before it and
// reopened after.
VORN_TYPE(Crate) {
  t.Base<engine::Component>();
}

namespace {

engine::BoxCollider2D& AddBody(engine::GameObject& object) {
  auto& box = object.AddComponent<engine::BoxCollider2D>();
  box.isTrigger = true;
  object.AddComponent<engine::Rigidbody2D>().bodyType = engine::RigidbodyType2D::Kinematic;
  return box;
}

TEST(ObstacleActivationTrigger, ArmsTheNearestActionObjectWhileTheHeroIsInside) {
  engine::Application app;
  engine::GameObject& crateObject = engine::CreateObject("Crate");
  auto& crate = crateObject.AddComponent<Crate>();
  engine::GameObject& zone = engine::CreateObject("Zone", &crateObject.transform());
  zone.AddComponent<engine::BoxCollider2D>().isTrigger = true;
  zone.AddComponent<ObstacleActivationTrigger>();

  VornController& hero = testing_support::AddIdleHero();
  hero.transform().SetLocalPosition({-10, 0, 0});
  // The hero's collider sits on a child of his object.
  AddBody(engine::CreateObject("Body", &hero.transform()));
  engine::GameObject& stranger = engine::CreateObject("Stranger");
  // The stranger is left at the origin, inside the zone, while the hero is ten units away.
  AddBody(stranger);
  app.RunFrame();
  EXPECT_TRUE(crate.states.empty());  // a collider that is not the hero's

  stranger.transform().SetLocalPosition({20, 0, 0});
  hero.transform().SetLocalPosition({0, 0, 0});
  app.RunFrame();
  EXPECT_EQ(crate.states, std::vector<bool>{true});
  hero.transform().SetLocalPosition({-10, 0, 0});
  app.RunFrame();
  EXPECT_EQ(crate.states, (std::vector<bool>{true, false}));
}

}  // namespace
