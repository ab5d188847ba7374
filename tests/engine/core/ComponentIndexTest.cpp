// Searches by type go through the component index: these check that its lists keep scene order
// and follow additions, removals, scene moves and the active/enabled rules.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"

namespace {

// Not a Component, so a search for it has to find components by a base class outside the component
// hierarchy.
struct Interface {
  virtual ~Interface() = default;
};
struct Marker : engine::Component {
  std::string label;
};
// Has to turn up in searches for Marker and for Interface alike.
struct SubMarker : Marker, Interface {};
struct Unrelated : engine::Component {};

Marker& Mark(engine::GameObject& object, std::string label) {
  auto& marker = object.AddComponent<Marker>();
  marker.label = std::move(label);
  return marker;
}

// Keeps the order of the search, so comparing the result with a list checks order as well as
// membership, and an entry found twice would show.
std::vector<std::string> Labels(bool includeInactive = false) {
  std::vector<std::string> labels;
  for (const Marker* m : engine::FindObjectsOfType<Marker>(includeInactive))
    labels.push_back(m->label);
  return labels;
}

// The list for a type is built on its first search; either way it must give the same order.
class IndexOrder : public testing::TestWithParam<bool> {};

TEST_P(IndexOrder, PersistentFirstThenObjectCreationThenComponentOrder) {
  engine::Application app;
  // With true, the list for Marker is built while empty, and each later addition and the move to
  // the persistent scene have to update it. With false, the search further down builds it from
  // what exists by then.
  if (GetParam()) {
    EXPECT_TRUE(Labels().empty());
  }
  engine::GameObject& first = engine::CreateObject("first");
  engine::GameObject& second = engine::CreateObject("second");
  engine::GameObject& keeper = engine::CreateObject("keeper");
  // "second" gets its marker before "first" does, so a list in order of addition would come out
  // wrong.
  Mark(second, "second");
  first.AddComponent<Unrelated>();
  Mark(first, "first.a");  // added after second's, found before it
  auto& sub = second.AddComponent<SubMarker>();
  sub.label = "second.sub";
  Mark(keeper, "keeper");
  Mark(first, "first.b");
  keeper.MarkPersistent();
  // "keeper" was created last but leads because it is persistent. The others follow in the order
  // their objects were created, and within an object in the order its components were added.
  EXPECT_EQ(Labels(),
            (std::vector<std::string>{"keeper", "first.a", "first.b", "second", "second.sub"}));
  EXPECT_EQ(engine::FindObjectsOfType<Interface>(), (std::vector<Interface*>{&sub}));
  EXPECT_EQ(engine::FindObjectOfType<Marker>()->label, "keeper");
}

INSTANTIATE_TEST_SUITE_P(LookedUpFirst, IndexOrder, testing::Bool());

TEST(ComponentIndex, ActiveAndEnabledRulesFollowTheHierarchy) {
  engine::Application app;
  engine::GameObject& parent = engine::CreateObject("parent");
  engine::GameObject& child = engine::CreateObject("child", &parent.transform());
  engine::GameObject& other = engine::CreateObject("other");
  Mark(parent, "parent");
  Marker& childMarker = Mark(child, "child");
  Mark(other, "other");
  const std::vector<std::string> all{"parent", "child", "other"};

  parent.SetActive(false);
  EXPECT_EQ(Labels(), (std::vector<std::string>{"other"}));
  EXPECT_EQ(Labels(true), all);
  // The new parent is active, so the child is found again. It still comes before "other", because
  // order follows creation and not the place in the hierarchy.
  child.transform().SetParent(&other.transform());
  EXPECT_EQ(Labels(), (std::vector<std::string>{"child", "other"}));
  // The child now hangs under "other" and disappears with it, while reactivating its former parent
  // does not bring it back.
  other.SetActive(false);
  parent.SetActive(true);
  EXPECT_EQ(Labels(), (std::vector<std::string>{"parent"}));
  other.SetActive(true);
  // Disabling only the component hides it from the default search although its object is active; a
  // search that includes inactive ones still finds it.
  childMarker.SetEnabled(false);
  EXPECT_EQ(Labels(), (std::vector<std::string>{"parent", "other"}));
  EXPECT_EQ(Labels(true), all);
}

TEST(ComponentIndex, DestroyedComponentsLeaveAtTheEndOfTheFrame) {
  engine::Application app;
  engine::GameObject& a = engine::CreateObject("a");
  engine::GameObject& b = engine::CreateObject("b");
  Marker& gone = Mark(a, "a.gone");
  Mark(a, "a.kept");
  Mark(b, "b");
  // One removal takes a single component and the other a whole object, so "a" has to stay with its
  // remaining marker.
  engine::Destroy(gone);
  engine::Destroy(b);
  EXPECT_EQ(Labels().size(), 3u) << "still there until the frame ends";
  app.RunFrame();
  EXPECT_EQ(Labels(), (std::vector<std::string>{"a.kept"}));
  // New components may take the freed memory: each is found once, at its own place.
  for (int i = 0; i < 3; ++i) Mark(engine::CreateObject("new"), "new" + std::to_string(i));
  // Added last, yet listed before the new ones, because its object "a" is older than theirs.
  Mark(a, "a.late");
  EXPECT_EQ(Labels(), (std::vector<std::string>{"a.kept", "a.late", "new0", "new1", "new2"}));
}

TEST(ComponentIndex, OnlyTheLoadedScenesAreSearched) {
  engine::Application app;
  // Called to fill each scene as it loads; the build index in the label tells the two scenes
  // apart.
  app.scenes().SetSceneSource([](engine::Scene& scene) {
    Mark(scene.CreateDormant("scene object"), "scene " + std::to_string(scene.buildIndex()));
  });
  app.scenes().LoadSceneNow(0);
  // Made persistent so that it survives the second load, which removes the first scene's objects.
  Mark(engine::CreateObject("keeper"), "keeper").gameObject().MarkPersistent();
  {
    engine::Scene elsewhere(7, "not loaded");  // as the resource cache holds templates
    Mark(elsewhere.CreateDormant("template"), "template");
    // Searches with inactive objects included, so the template is left out because its scene is
    // not loaded and not merely because it is dormant.
    EXPECT_EQ(Labels(true), (std::vector<std::string>{"keeper", "scene 0"}));
  }
  app.scenes().LoadSceneNow(1);
  EXPECT_EQ(Labels(), (std::vector<std::string>{"keeper", "scene 1"}));
}

struct Counter : engine::Component {
  std::vector<std::string>* journal = nullptr;
  // The journal has to be set before the first frame, since it is used without a null check.
  void OnUpdate() override { journal->push_back(gameObject().name); }
};

TEST(ComponentIndex, TheFrameLoopSkipsRemovedComponentsAndKeepsCreationOrder) {
  engine::Application app;
  std::vector<std::string> journal;
  const auto make = [&](const char* name) -> Counter& {
    auto& counter = engine::CreateObject(name).AddComponent<Counter>();
    counter.journal = &journal;
    return counter;
  };
  make("a");
  Counter& b = make("b");
  make("c");
  app.RunFrame();
  // Takes effect only at the end of the next frame, so "b" updates once more. The journal
  // therefore reads a b c, a b c, and then a c d once "d" has joined.
  engine::Destroy(b.gameObject());
  app.RunFrame();
  make("d");
  app.RunFrame();
  EXPECT_EQ(journal, (std::vector<std::string>{"a", "b", "c", "a", "b", "c", "a", "c", "d"}));
}

}  // namespace
