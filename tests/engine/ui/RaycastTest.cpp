/*
 * Checks which graphics lie under a screen point and in what order RaycastUI returns them, topmost
 * first. Each test stacks images on the same spot, runs Layout() to place them and then queries
 * points. Order comes from the canvas's sortingOrder between canvases and from the hierarchy
 * within one.
 */
#include "engine/ui/Raycast.h"

#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiScene.h"

namespace engine {
namespace {

using testing::UiScene;

std::vector<std::string> NamesUnder(Vec2 point) {
  std::vector<std::string> names;
  for (Graphic* graphic : RaycastUI(point)) names.push_back(graphic->gameObject().name);
  return names;
}

constexpr Vec2 kCentre{640, 360};

TEST(RaycastTest, HitsAreTopmostFirstInHierarchyOrder) {
  UiScene scene;
  Image& back = scene.ImageAt("Back", {0, 0}, {400, 400});
  scene.ImageAt("Child", {0, 0}, {100, 100}, &back.transform());
  scene.ImageAt("Front", {0, 0}, {200, 200});
  scene.ImageAt("Elsewhere", {500, 0}, {50, 50});
  scene.Layout();
  // A later sibling lies above an earlier one with all its children, and a child lies above its
  // parent.
  EXPECT_EQ(NamesUnder(kCentre), (std::vector<std::string>{"Front", "Child", "Back"}));
  // At x 790 the point is past Child, which ends at 690, and Front, which ends at 740, but still
  // inside Back, which ends at 840.
  EXPECT_EQ(NamesUnder({640 + 150, 360}), (std::vector<std::string>{"Back"}));
  EXPECT_TRUE(NamesUnder({5, 5}).empty());
}

TEST(RaycastTest, HigherSortingOrderCanvasIsOnTop) {
  UiScene scene;
  GameObject& overlay = CreateObject("Overlay");
  overlay.AddComponent<Canvas>().sortingOrder = 5;
  scene.ImageAt("OnOverlay", {0, 0}, {100, 100}, &overlay.transform());
  scene.ImageAt("OnMain", {0, 0}, {100, 100});
  scene.canvas->sortingOrder = 1;
  scene.Layout();
  EXPECT_EQ(NamesUnder(kCentre), (std::vector<std::string>{"OnOverlay", "OnMain"}));
}

// The other images come after "Hit" in the hierarchy, so any that wrongly counted would appear in
// the list ahead of it. The CanvasGroup's blocksRaycasts covers its own panel and the image inside
// it.
TEST(RaycastTest, SkipsWhatThePointerCannotHit) {
  UiScene scene;
  scene.ImageAt("Hit", {0, 0}, {100, 100});
  scene.ImageAt("NotATarget", {0, 0}, {100, 100}).raycastTarget = false;
  scene.ImageAt("Inactive", {0, 0}, {100, 100}).gameObject().SetActive(false);
  scene.ImageAt("Disabled", {0, 0}, {100, 100}).SetEnabled(false);
  Image& panel = scene.ImageAt("PassThroughPanel", {0, 0}, {100, 100});
  panel.gameObject().AddComponent<CanvasGroup>().blocksRaycasts = false;
  scene.ImageAt("InPassThrough", {0, 0}, {100, 100}, &panel.transform());
  scene.Layout();
  EXPECT_EQ(NamesUnder(kCentre), (std::vector<std::string>{"Hit"}));
}

TEST(RaycastTest, NothingUnderADisabledCanvas) {
  UiScene scene;
  scene.ImageAt("Panel", {0, 0}, {100, 100});
  scene.Layout();
  EXPECT_TRUE(IsPointerOverUI(kCentre));
  scene.canvas->SetEnabled(false);
  // No Layout() runs in between: disabling the canvas takes effect on the next query.
  EXPECT_FALSE(IsPointerOverUI(kCentre));
}

}  // namespace
}  // namespace engine
