/*
 * Copies small object trees and compares the copies with their originals. Registered fields are
 * copied, references to things inside the tree are turned to their counterparts in the copy, and
 * outside objects and assets stay shared. Instantiate wakes the copy at once, whereas CopyDormant
 * leaves it without any steps until Wake is called.
 */
#include "engine/meta/Instantiate.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "tests/support/ResourceTestTypes.h"

using testing_support::ResMover;
using testing_support::ResTuning;

namespace {

struct Instantiating : testing::Test {
  engine::Application app;
};

TEST_F(Instantiating, CopiesFieldsAndRemapsReferencesIntoTheCopy) {
  engine::GameObject& outside = engine::CreateObject("Outside");
  engine::GameObject& original = engine::CreateObject("Pattern");
  original.tag = "Obstacle";
  original.transform().SetLocalPosition({1, 2, 0});
  engine::GameObject& child = engine::CreateObject("Child", &original.transform());
  child.SetActive(false);
  auto& lead = original.AddComponent<ResMover>();
  auto& tail = child.AddComponent<ResMover>();
  lead.speed = 3;
  // The two movers point at each other across parent and child, so whichever is copied first
  // refers to one that has no copy yet; references can only be settled once both copies exist.
  lead.partner = &tail;
  lead.target = &outside;
  lead.tuning = std::make_shared<ResTuning>();
  tail.partner = &lead;
  tail.target = &child;
  tail.SetEnabled(false);
  app.RunFrame();  // lead gets a start step and an update: runtime state to leave behind

  // The position given here replaces the original's {1, 2, 0}.
  engine::GameObject& copy = engine::Instantiate(original, engine::Vec3{5, 0, 0});
  auto* copyLead = copy.GetComponent<ResMover>();
  engine::GameObject& copyChild = copy.transform().GetChild(0)->gameObject();
  auto* copyTail = copyChild.GetComponent<ResMover>();
  EXPECT_EQ(copy.name, "Pattern");
  EXPECT_EQ(copy.tag, "Obstacle");
  EXPECT_EQ(copy.transform().position(), (engine::Vec3{5, 0, 0}));
  EXPECT_FALSE(copyChild.activeSelf());
  EXPECT_EQ(copyLead->speed, 3);
  EXPECT_EQ(copyLead->partner.Get(), copyTail) << "remapped into the copy";
  EXPECT_EQ(copyTail->partner.Get(), copyLead);
  EXPECT_EQ(copyTail->target.Get(), &copyChild);
  EXPECT_EQ(copyLead->target.Get(), &outside) << "references outside the copy are kept";
  EXPECT_EQ(copyLead->tuning, lead.tuning) << "assets are shared";
  EXPECT_FALSE(copyTail->enabled());
  EXPECT_EQ(lead.updates, 1);
  // The original has counted one update, so a copied counter would read 1 here.
  EXPECT_EQ(copyLead->updates, 0) << "unregistered runtime state starts from defaults";
  EXPECT_EQ(copyLead->speedAtCreate, 3) << "the copy's creation step sees the copied fields";
}

TEST_F(Instantiating, CopyDormantRunsNoStepsUntilWoken) {
  engine::GameObject& original = engine::CreateObject("Original");
  original.AddComponent<ResMover>().speed = 2;
  engine::GameObject& copy = engine::meta::CopyDormant(original, app.scenes().active(), nullptr);
  // Still -1 because the creation step has not run; after Wake it reads 2, which shows that the
  // fields were filled in before that step.
  EXPECT_EQ(copy.GetComponent<ResMover>()->speedAtCreate, -1);
  copy.Wake();
  EXPECT_EQ(copy.GetComponent<ResMover>()->speedAtCreate, 2);
}

}  // namespace
