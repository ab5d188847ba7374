/*
 * Checks that activeInHierarchy stays right after changes higher up in the tree. Each case builds
 * root, middle and leaf as a chain, plus a separate inactive object, reads the leaf once so that
 * its answer is remembered, applies one change and reads the leaf again.
 */
#include "engine/core/GameObject.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"

namespace {

// activeInHierarchy is remembered between changes: each change at or above an object that was
// read before must reach it.
TEST(GameObject, ActiveInHierarchyFollowsChangesAboveObjectsReadBefore) {
  struct Case {
    const char* change;
    void (*apply)(engine::GameObject& root, engine::GameObject& middle, engine::GameObject& off);
    bool leafActive;
  };
  const Case cases[] = {
      {"root hidden", [](auto& root, auto&, auto&) { root.SetActive(false); }, false},
      {"middle hidden", [](auto&, auto& middle, auto&) { middle.SetActive(false); }, false},
      {"middle under a hidden object",
       [](auto&, auto& middle, auto& off) { middle.transform().SetParent(&off.transform()); },
       false},
      {"root hidden, middle taken out",
       [](auto& root, auto& middle, auto&) {
         root.SetActive(false);
         middle.transform().SetParent(nullptr);
       },
       true},
      {"hidden and shown again",
       [](auto& root, auto&, auto&) {
         root.SetActive(false);
         root.SetActive(true);
       },
       true},
  };
  for (const Case& c : cases) {
    // A new world for each case, so that no change carries over to the next.
    engine::Application app;
    engine::GameObject& root = engine::CreateObject("root");
    engine::GameObject& middle = engine::CreateObject("middle", &root.transform());
    engine::GameObject& leaf = engine::CreateObject("leaf", &middle.transform());
    engine::GameObject& off = engine::CreateObject("off");
    off.SetActive(false);
    // More than a check of the setup: this read makes the leaf remember its state. Without it the
    // later read would compute a fresh answer, and a change that failed to reach the leaf would go
    // unnoticed.
    ASSERT_TRUE(leaf.activeInHierarchy());
    c.apply(root, middle, off);
    EXPECT_EQ(leaf.activeInHierarchy(), c.leafActive) << c.change;
  }
}

}  // namespace
