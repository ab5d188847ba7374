/*
 * Checks how a RectTransform turns anchors, pivot, offset and size into a rectangle on the screen,
 * under canvas scaling and under changes made from outside. A table of cases covers the basic
 * arithmetic, and the tests after it cover parents, moved transforms, screen resizes, reparenting
 * and scale. Most run Layout() before reading screenRect(), while size() is also read without it
 * and must still follow the latest parent and canvas. Lengths are in canvas units until the canvas
 * scale turns them into pixels, and y grows upwards.
 */
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include "tests/engine/ui/UiScene.h"

namespace engine {
namespace {

using testing::UiScene;

// One row of the table. The rows are filled by position, and five Vec2 fields stand next to each
// other, so a swapped pair compiles without complaint and shows up only as a wrong rectangle.
struct RectCase {
  // Becomes part of the test's name, so it has to be unique and made of letters and digits.
  const char* name;
  Vec2 screen;
  CanvasScaleMode mode;
  Vec2 reference;
  // For the scaled mode: 0 follows the screen's width, 1 its height, and values between blend the
  // two.
  float match;
  // Anchors are fractions of the parent's rectangle, and sizeDelta is added to the span between
  // them. With equal anchors it is therefore the plain size; with stretched ones a negative value
  // is an inset.
  Vec2 anchorMin, anchorMax, anchoredPosition, sizeDelta, pivot;
  Rect expected;  // pixels
};

class RectTransformCases : public ::testing::TestWithParam<RectCase> {};

// Each case gets a fresh scene of its own screen size. The canvas and the element are fully set up
// before Layout(), so only the final rectangle is compared.
TEST_P(RectTransformCases, ScreenRectFollowsAnchorsAndCanvasScale) {
  const RectCase& c = GetParam();
  UiScene scene(c.screen);
  scene.canvas->scaleMode = c.mode;
  scene.canvas->referenceResolution = c.reference;
  scene.canvas->matchWidthOrHeight = c.match;
  // Created with no place or size; the fields below are all overwritten from the case.
  RectTransform& rect = scene.Rect("Panel", {}, {});
  rect.anchorMin = c.anchorMin;
  rect.anchorMax = c.anchorMax;
  rect.anchoredPosition = c.anchoredPosition;
  rect.sizeDelta = c.sizeDelta;
  rect.pivot = c.pivot;
  scene.Layout();

  const Rect r = rect.screenRect();
  // Compared with a tolerance because the canvas scale may come out of floating-point logarithms.
  EXPECT_NEAR(r.x, c.expected.x, 1e-3f);
  EXPECT_NEAR(r.y, c.expected.y, 1e-3f);
  EXPECT_NEAR(r.width, c.expected.width, 1e-3f);
  EXPECT_NEAR(r.height, c.expected.height, 1e-3f);
}

// Short names for the table: kFixed rows leave the reference empty and come out at scale 1, while
// kScaled rows derive the scale from screen and reference.
constexpr auto kFixed = CanvasScaleMode::ConstantPixelSize;
constexpr auto kScaled = CanvasScaleMode::ScaleWithScreenSize;

// Two rows worked through. PinnedTopRight: the pivot, the element's own top right corner, sits at
// {1280 - 10, 720 - 10}, so the lower left is {1270 - 100, 710 - 50} = {1170, 660}.
// DoubleWidthScreenMatchedOnWidth: the scale is 1600 / 800 = 2, so the offset of 10 becomes 20
// pixels and the size of 100 becomes 200; matched on height the scale is 600 / 600 = 1 and nothing
// grows.
INSTANTIATE_TEST_SUITE_P(Rects, RectTransformCases,
                         ::testing::Values(RectCase{"CentredAtScaleOne",
                                                    {1280, 720},
                                                    kFixed,
                                                    {},
                                                    0,
                                                    {0.5f, 0.5f},
                                                    {0.5f, 0.5f},
                                                    {0, 0},
                                                    {100, 50},
                                                    {0.5f, 0.5f},
                                                    {590, 335, 100, 50}},
                                           RectCase{"PinnedBottomLeftWithPivotCorner",
                                                    {1280, 720},
                                                    kFixed,
                                                    {},
                                                    0,
                                                    {0, 0},
                                                    {0, 0},
                                                    {10, 20},
                                                    {100, 50},
                                                    {0, 0},
                                                    {10, 20, 100, 50}},
                                           RectCase{"PinnedTopRight",
                                                    {1280, 720},
                                                    kFixed,
                                                    {},
                                                    0,
                                                    {1, 1},
                                                    {1, 1},
                                                    {-10, -10},
                                                    {100, 50},
                                                    {1, 1},
                                                    {1170, 660, 100, 50}},
                                           RectCase{"StretchedWithInsets",
                                                    {1280, 720},
                                                    kFixed,
                                                    {},
                                                    0,
                                                    {0, 0},
                                                    {1, 1},
                                                    {0, 0},
                                                    {-40, -20},
                                                    {0.5f, 0.5f},
                                                    {20, 10, 1240, 700}},
                                           RectCase{"StretchedAcrossTheBottom",
                                                    {1280, 720},
                                                    kFixed,
                                                    {},
                                                    0,
                                                    {0, 0},
                                                    {1, 0},
                                                    {0, 30},
                                                    {0, 60},
                                                    {0.5f, 0.5f},
                                                    {0, 0, 1280, 60}},
                                           RectCase{"DoubleWidthScreenMatchedOnWidth",
                                                    {1600, 600},
                                                    kScaled,
                                                    {800, 600},
                                                    0,
                                                    {0, 0},
                                                    {0, 0},
                                                    {10, 10},
                                                    {100, 100},
                                                    {0, 0},
                                                    {20, 20, 200, 200}},
                                           RectCase{"DoubleWidthScreenMatchedOnHeight",
                                                    {1600, 600},
                                                    kScaled,
                                                    {800, 600},
                                                    1,
                                                    {0, 0},
                                                    {0, 0},
                                                    {10, 10},
                                                    {100, 100},
                                                    {0, 0},
                                                    {10, 10, 100, 100}},
                                           // Half way in log space between x2 and x0.5 is x1.
                                           RectCase{"BlendOfWiderAndLowerScreen",
                                                    {1600, 300},
                                                    kScaled,
                                                    {800, 600},
                                                    0.5f,
                                                    {0.5f, 0.5f},
                                                    {0.5f, 0.5f},
                                                    {0, 0},
                                                    {100, 100},
                                                    {0.5f, 0.5f},
                                                    {750, 100, 100, 100}},
                                           RectCase{"ScaledStretchCoversTheScreen",
                                                    {1920, 1080},
                                                    kScaled,
                                                    {1280, 720},
                                                    0,
                                                    {0, 0},
                                                    {1, 1},
                                                    {0, 0},
                                                    {0, 0},
                                                    {0.5f, 0.5f},
                                                    {0, 0, 1920, 1080}}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// The anchors span half the parent's width and its full height, 200 x 200. A sizeDelta of -20
// leaves 180 x 180, and since the offset stays zero the inset is split evenly between opposite
// sides.
TEST(RectTransformTest, ChildIsLaidOutInItsParentsRect) {
  UiScene scene;
  RectTransform& parent = scene.Rect("Parent", {-240, 0}, {400, 200});
  RectTransform& child = scene.Rect("Child", {}, {}, &parent.transform());
  child.anchorMin = {0.5f, 0};
  child.anchorMax = {1, 1};
  child.sizeDelta = {-20, -20};
  scene.Layout();
  // Parent spans x 200..600, y 260..460; the child its right half, inset by 10.
  EXPECT_EQ(child.screenRect(), (Rect{410, 270, 180, 180}));
}

// The link works both ways: Layout() places the transform from anchoredPosition, but a transform
// moved from outside is read back into it. Here {700, 400} less the centre {640, 360} gives {60,
// 40}.
TEST(RectTransformTest, MovingTheTransformMovesTheElement) {
  UiScene scene;
  RectTransform& rect = scene.Rect("Label", {0, 0}, {100, 40});
  // Settles the element at the centre first, so that the next line is a move away from a known
  // place.
  scene.Layout();
  rect.transform().SetPosition({700, 400, 0});  // what a move tween does
  scene.Layout();
  EXPECT_EQ(rect.anchoredPosition, (Vec2{60, 40}));
  EXPECT_EQ(rect.screenRect().center(), (Vec2{700, 400}));
}

// Unlike a moved transform, a resize has to leave anchoredPosition alone. The centre stays 50 in
// from the top right corner, going from {1230, 670} to {800 - 50, 600 - 50}.
TEST(RectTransformTest, ElementKeepsItsPlaceAgainstItsAnchorWhenTheScreenResizes) {
  UiScene scene;
  RectTransform& rect = scene.Rect("Corner", {-50, -50}, {60, 60});
  rect.anchorMin = rect.anchorMax = {1, 1};
  scene.Layout();
  scene._backend->SetScreenSize({800, 600});
  scene.Layout();
  EXPECT_EQ(rect.screenRect().center(), (Vec2{750, 550}));
}

// SetParent without a second argument keeps the place on the screen and rewrites the offset. The
// popup's centre is {340, 360} and the panel's {740, 460}, so the new offset is {-400, -100}.
TEST(RectTransformTest, ReparentingKeepsTheScreenPosition) {
  UiScene scene;
  RectTransform& panel = scene.Rect("Panel", {100, 100}, {200, 200});
  RectTransform& popup = scene.Rect("Popup", {-300, 0}, {50, 50});
  scene.Layout();
  const Vec2 before = popup.screenRect().center();
  popup.transform().SetParent(&panel.transform());
  scene.Layout();
  EXPECT_EQ(popup.screenRect().center(), before);
  EXPECT_EQ(popup.anchoredPosition, (Vec2{-400, -100}));
}

// Rectangles are remembered between calls: a change above an element shows at once.
TEST(RectTransformTest, RectFollowsItsParentAndCanvasAtOnce) {
  // Layout() is deliberately absent from this test: each size() must see the change just above it,
  // not a remembered rectangle.
  UiScene scene;
  RectTransform& parent = scene.Rect("Parent", {}, {400, 200});
  RectTransform& child = scene.Rect("Child", {}, {}, &parent.transform());
  child.anchorMin = {0, 0};
  child.anchorMax = {1, 1};
  // Anchors at opposite corners with a zero sizeDelta make the child exactly as large as its
  // parent.
  EXPECT_EQ(child.size(), (Vec2{400, 200}));
  parent.sizeDelta = {100, 50};
  EXPECT_EQ(child.size(), (Vec2{100, 50}));
  RectTransform& other = scene.Rect("Other", {}, {30, 20});
  // With false the child keeps its anchors and sizeDelta instead of its place, so it stretches to
  // the new parent.
  child.transform().SetParent(&other.transform(), false);
  EXPECT_EQ(child.size(), (Vec2{30, 20}));
  child.transform().SetParent(nullptr, false);
  EXPECT_EQ(child.size(), (Vec2{0, 0})) << "nothing to stretch in";
  // The child is a root object by now, so this canvas takes its size from the screen: 1280 x 720
  // divided by the scale factor, 640 x 360 at 2 and 320 x 180 at 4.
  engine::Canvas& canvas = child.gameObject().AddComponent<engine::Canvas>();
  canvas.scaleMode = engine::CanvasScaleMode::ConstantPixelSize;
  canvas.scaleFactor = 2;
  EXPECT_EQ(child.size(), (Vec2{640, 360})) << "a root canvas of its own covers the screen";
  canvas.scaleFactor = 4;
  EXPECT_EQ(child.size(), (Vec2{320, 180}));
}

// The size becomes 150 x 100 while the pivot stays at {640, 360}, so the lower left moves to {640
// - 75, 360 - 50}.
TEST(RectTransformTest, ScaleOfTheTransformScalesAboutThePivot) {
  UiScene scene;
  RectTransform& rect = scene.Rect("Punched", {0, 0}, {100, 50});
  rect.transform().SetLocalScale({1.5f, 2, 1});
  scene.Layout();
  EXPECT_EQ(rect.screenRect(), (Rect{565, 310, 150, 100}));
  // This point is inside the scaled rectangle but outside the unscaled one, which starts at {590,
  // 335}, so the hit test has to take the scale into account.
  EXPECT_TRUE(rect.ContainsScreenPoint({566, 311}));
}

}  // namespace
}  // namespace engine
