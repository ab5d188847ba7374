/*
 * Checks the draw list that the render system makes from the objects in the scene: the view, the
 * world items with their place, order and clip, and the screen items that contributors add. Tests
 * build a small scene with Box and Renderer, then call Frame, which runs one frame and reads the
 * list. The list is built at that read and kept until another frame has run, so changes to the
 * scene have to come before the frame whose list is examined.
 */
#include "engine/render/RenderSystem.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Camera.h"
#include "engine/core/World.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"

namespace {

using engine::DrawItem;
using engine::Vec2;

// Fills in only size and pivot, the two sprite values that these tests place items by. The default
// is a one-unit square with its pivot in the middle, so an unscaled item is centred on its object.
std::shared_ptr<engine::Sprite> Box(Vec2 size = {1, 1}, Vec2 pivot = {0.5f, 0.5f}) {
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->size = size;
  sprite->pivot = pivot;
  return sprite;
}

// Gives each object a sprite of its own, since a renderer without one adds no item. The returned
// reference lets a test change the renderer before the first frame.
engine::SpriteRenderer& Renderer(const char* name, engine::Vec3 position = {}) {
  engine::GameObject& object = engine::CreateObject(name);
  object.transform().SetLocalPosition(position);
  auto& renderer = object.AddComponent<engine::SpriteRenderer>();
  renderer.sprite = Box();
  return renderer;
}

// Running a frame first makes the following read build a new list. Reading twice without a frame
// in between would return the earlier one.
const engine::DrawList& Frame(engine::Application& app) {
  app.RunFrame();
  return engine::RenderSystem::Current().drawList();
}

TEST(RenderSystem, ViewAndBackgroundComeFromTheMainCamera) {
  engine::Application app;
  engine::GameObject& cameraObject = engine::CreateObject("camera");
  cameraObject.tag = "MainCamera";
  cameraObject.transform().SetLocalPosition({3, 1, -10});
  auto& camera = cameraObject.AddComponent<engine::Camera>();
  camera.orthographicSize = 2;
  camera.backgroundColor = {0.5f, 0, 0, 1};
  Renderer("thing");
  const engine::DrawList& list = Frame(app);
  // 1280 x 720: 4 units high, 16/9 as wide.
  EXPECT_NEAR(list.view.height, 4, 1e-4f);
  EXPECT_NEAR(list.view.width, 4 * 1280.0f / 720, 1e-4f);
  EXPECT_NEAR(list.view.center().x, 3, 1e-4f);
  EXPECT_EQ(list.background, camera.backgroundColor);
}

TEST(RenderSystem, PlacesASpriteByTransformPivotAndScale) {
  engine::Application app;
  engine::SpriteRenderer& renderer = Renderer("hero", {2, 1, 0});
  renderer.sprite = Box({2, 1}, {0, 0});  // pivot at the lower-left corner
  renderer.transform().SetLocalScale({-2, 1, 1});
  renderer.color = {1, 0, 0, 0.5f};
  renderer.sortingOrder = 4;
  const engine::DrawList& list = Frame(app);
  ASSERT_EQ(list.world.size(), 1u);
  const DrawItem& item = list.world[0];
  EXPECT_EQ(item.kind, DrawItem::Kind::Sprite);
  // The centre is one scaled half-size away from the pivot, mirrored by the negative scale.
  EXPECT_NEAR(item.center.x, 0, 1e-4f);
  // In numbers: the pivot sits at (2, 1), half the size is (1, 0.5), and the scale (-2, 1) turns
  // that into (-2, 0.5). The sum is the centre (0, 1.5).
  EXPECT_NEAR(item.center.y, 1.5f, 1e-4f);
  // The size takes the scale without its sign, 2 * 2 by 1 * 1, and the sign survives only as
  // flipX.
  EXPECT_EQ(item.size, (Vec2{4, 1}));
  EXPECT_TRUE(item.flipX);
  EXPECT_FALSE(item.flipY);
  EXPECT_EQ(item.color, renderer.color);
  EXPECT_EQ(item.sortingOrder, 4);
  EXPECT_EQ(item.sprite, renderer.sprite);
}

TEST(RenderSystem, LeavesOutWhatIsNotShown) {
  engine::Application app;
  Renderer("shown");
  Renderer("no sprite").sprite = nullptr;
  Renderer("disabled").SetEnabled(false);
  Renderer("inactive").gameObject().SetActive(false);
  // This renderer is enabled and has a sprite; it drops out only because its one-unit box lies 500
  // units from the origin, beyond the view.
  Renderer("far away", {500, 0, 0});
  const engine::DrawList& list = Frame(app);
  ASSERT_EQ(list.world.size(), 1u);
  // The creation index ties an item back to the object it came from, which proves that the right
  // one of the five is left.
  EXPECT_EQ(list.world[0].creationIndex, engine::FindObject("shown")->creationIndex());
}

TEST(RenderSystem, DrawOrderFollowsLayerOrderThenCreation) {
  engine::Application app;
  engine::SpriteRenderer& back = Renderer("back");
  engine::SpriteRenderer& front = Renderer("front");
  engine::SpriteRenderer& top = Renderer("top");
  engine::SpriteRenderer& behind = Renderer("behind");
  // Equal orders on one layer leave creation to decide between these two, so back, made first, is
  // drawn first.
  front.sortingOrder = 2;
  back.sortingOrder = 2;
  // A higher layer beats any order within a lower one: top keeps the default order, yet comes
  // after the two with order 2.
  top.sortingLayer = 1;
  behind.sortingOrder = -1;
  const engine::DrawList& list = Frame(app);
  std::vector<unsigned long long> order;
  for (const DrawItem& item : list.world) order.push_back(item.creationIndex);
  EXPECT_EQ(order, (std::vector<unsigned long long>{
                       behind.gameObject().creationIndex(), back.gameObject().creationIndex(),
                       front.gameObject().creationIndex(), top.gameObject().creationIndex()}));
}

TEST(RenderSystem, MasksClipOnlyRenderersThatShowInsideThem) {
  engine::Application app;
  engine::GameObject& window = engine::CreateObject("window");
  window.transform().SetLocalPosition({1, 0, 0});
  auto& mask = window.AddComponent<engine::SpriteMask>();
  mask.size = {2, 4};
  engine::SpriteRenderer& inside = Renderer("inside");
  inside.maskInteraction = engine::SpriteMaskInteraction::VisibleInsideMask;
  Renderer("free");
  const engine::DrawList& list = Frame(app);
  ASSERT_EQ(list.world.size(), 2u);
  // The clip is the mask's world rectangle centred on its object: x starts at 1 - 2 / 2 = 0 and y
  // at 0 - 4 / 2 = -2.
  EXPECT_EQ(list.world[0].clip, (engine::Rect{0, -2, 2, 4}));
  // A clip of zero width means that the item is not clipped at all.
  EXPECT_EQ(list.world[1].clip.width, 0);
}

TEST(RenderSystem, TheNearestMaskUpTheHierarchyWins) {
  engine::Application app;
  // This larger mask sits on an unrelated object at the same place. It would clip the child to 8
  // by 8 if the panel's own mask did not come first.
  engine::CreateObject("scene mask").AddComponent<engine::SpriteMask>().size = {8, 8};
  engine::GameObject& panel = engine::CreateObject("panel");
  panel.AddComponent<engine::SpriteMask>().size = {2, 2};
  engine::GameObject& child = engine::CreateObject("child", &panel.transform());
  auto& renderer = child.AddComponent<engine::SpriteRenderer>();
  renderer.sprite = Box();
  renderer.maskInteraction = engine::SpriteMaskInteraction::VisibleInsideMask;
  const engine::DrawList& list = Frame(app);
  ASSERT_EQ(list.world.size(), 1u);
  // The panel stands at the origin, so its 2 by 2 mask runs from -1 to 1 on both axes.
  EXPECT_EQ(list.world[0].clip, (engine::Rect{-1, -1, 2, 2}));
}

TEST(RenderSystem, ARendererInsideNoMaskOrAnEmptyOneIsHidden) {
  engine::Application app;
  engine::SpriteRenderer& renderer = Renderer("masked");
  renderer.maskInteraction = engine::SpriteMaskInteraction::VisibleInsideMask;
  // With no mask in the scene there is nothing to be inside of, so the item is left out instead of
  // being drawn unclipped.
  EXPECT_TRUE(Frame(app).world.empty());
  // A mask without width covers no area. Its rectangle must not reach the item as a clip, because
  // zero width there stands for no clipping.
  engine::CreateObject("empty mask").AddComponent<engine::SpriteMask>().size = {0, 3};
  EXPECT_TRUE(Frame(app).world.empty());
}

TEST(RenderSystem, WorldTextBecomesATextItemScaledByItsObject) {
  engine::Application app;
  engine::GameObject& object = engine::CreateObject("label");
  object.transform().SetLocalScale({2, 2, 1});
  auto& text = object.AddComponent<engine::WorldText>();
  text.text = "Погоня";
  text.fontSize = 0.5f;
  text.alignment = engine::TextAlignment::Left;
  engine::CreateObject("silent").AddComponent<engine::WorldText>();  // no text, no item
  const engine::DrawList& list = Frame(app);
  ASSERT_EQ(list.world.size(), 1u);
  EXPECT_EQ(list.world[0].kind, DrawItem::Kind::Text);
  EXPECT_EQ(list.world[0].text, "Погоня");
  // The item carries the size in world units: 0.5 from the component times the object's scale of
  // 2.
  EXPECT_FLOAT_EQ(list.world[0].fontSize, 1);
  EXPECT_EQ(list.world[0].alignment, engine::TextAlignment::Left);
}

TEST(RenderSystem, ContributorsAddScreenItemsUntilRemoved) {
  engine::Application app;
  engine::RenderSystem& render = engine::RenderSystem::Current();
  // Pushes the two items in the wrong order on purpose, so that the check below can tell sorting
  // from plain insertion.
  const int handle = render.AddContributor([](engine::DrawList& list) {
    DrawItem item;
    item.sortingOrder = 1;
    list.screen.push_back(item);
    item.sortingOrder = 0;
    list.screen.push_back(item);
  });
  const engine::DrawList& list = Frame(app);
  ASSERT_EQ(list.screen.size(), 2u);
  EXPECT_EQ(list.screen[0].sortingOrder, 0);  // sorted after the contributors ran
  render.RemoveContributor(handle);
  // The removal shows in the list built after the next frame, where nobody adds screen items any
  // more.
  EXPECT_TRUE(Frame(app).screen.empty());
}

}  // namespace

namespace {

// Frames nobody draws build no list; the first read after a frame builds it once.
TEST(RenderSystem, BuildsTheListOnlyWhenItIsRead) {
  engine::Application app;
  int builds = 0;
  // A contributor runs once per build, so counting its calls counts the builds.
  engine::RenderSystem::Current().AddContributor([&](engine::DrawList&) { ++builds; });
  app.RunFrame();
  app.RunFrame();
  EXPECT_EQ(builds, 0);
  // Created after the last frame has run, so it can appear only if the list is gathered at the
  // time of reading.
  engine::SpriteRenderer& renderer = Renderer("late", {1, 0, 0});
  // This read builds the list; the next one, with no frame in between, must return it unchanged.
  engine::RenderSystem::Current().drawList();
  const engine::DrawList& list = engine::RenderSystem::Current().drawList();
  EXPECT_EQ(builds, 1);
  ASSERT_EQ(list.world.size(), 1u) << "the scene as it is after the last frame";
  // Moving the object does not rebuild the list by itself. The frame run by Frame makes the old
  // list stale, and the read after it is the second build.
  renderer.transform().SetLocalPosition({2, 0, 0});
  EXPECT_EQ(Frame(app).world[0].center, (Vec2{2, 0}));
  EXPECT_EQ(builds, 2);
}

}  // namespace
