/*
 * Checks the positions and sizes that horizontal and vertical layout groups give their children.
 * Most tests use a Row, change the group's settings or add LayoutElements, run Layout() and
 * compare the children's screen rectangles with sums worked out by hand. Screen y grows upwards,
 * so the upper edge of a 100-high row is at y 100 and a column fills from high y to low.
 */
#include "engine/ui/LayoutGroup.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UiScene.h"

namespace engine {
namespace {

using testing::UiScene;

// A 400 x 100 row at the canvas's lower left corner, so that local and screen positions agree.
struct Row {
  UiScene scene;
  RectTransform* group;
  HorizontalLayoutGroup* layout;
  std::vector<RectTransform*> children;

  explicit Row(int count, Vec2 childSize = {50, 20}) {
    group = &scene.Rect("Row", {0, 0}, {400, 100});
    // Anchors and pivot all at the corner make the group's position {0, 0} the lower left of the
    // screen.
    group->anchorMin = group->anchorMax = group->pivot = {0, 0};
    layout = &group->gameObject().AddComponent<HorizontalLayoutGroup>();
    for (int i = 0; i < count; ++i)
      children.push_back(
          &scene.Rect("Item" + std::to_string(i), {}, childSize, &group->transform()));
  }
  Rect At(int i) const { return children[i]->screenRect(); }
};

// Padding is left, right, top, bottom. The three children take 3 x 50 + 2 x 10 = 170 of the 380
// left inside it. Centred, the first starts at 10 + 210 / 2 = 115, and its y is 15 + (80 - 20) / 2
// = 45.
TEST(LayoutGroupTest, RowOfFixedChildrenWithPaddingSpacingAndAlignment) {
  struct Case {
    ChildAlignment alignment;
    float firstX, y;
  } cases[] = {
      {ChildAlignment::UpperLeft, 10, 100 - 5 - 20},
      {ChildAlignment::MiddleCenter, 10 + (400 - 20 - 170) / 2.0f, (100 - 5 - 15 - 20) / 2.0f + 15},
      {ChildAlignment::LowerRight, 400 - 10 - 170, 15},
  };
  for (const Case& c : cases) {
    Row row(3);
    row.layout->childControlWidth = row.layout->childControlHeight = false;
    row.layout->childForceExpandWidth = row.layout->childForceExpandHeight = false;
    row.layout->padding = {10, 10, 5, 15};
    row.layout->spacing = 10;
    row.layout->childAlignment = c.alignment;
    row.scene.Layout();
    for (int i = 0; i < 3; ++i) {
      SCOPED_TRACE(static_cast<int>(c.alignment) * 10 + i);
      // Each child starts 60 after the one before: 50 of width and 10 of spacing.
      EXPECT_FLOAT_EQ(row.At(i).x, c.firstX + 60.0f * static_cast<float>(i));
      EXPECT_FLOAT_EQ(row.At(i).y, c.y);
      EXPECT_FLOAT_EQ(row.At(i).width, 50);
    }
  }
}

// Of the 400, 20 goes to spacing and 180 to the preferred widths. The remaining 200 goes to the
// one flexible child, which becomes 100 + 200 = 300 wide and starts at 80 + 20 = 100.
TEST(LayoutGroupTest, ControlledChildrenShareTheRoomByFlexibility) {
  Row row(2);
  row.layout->childForceExpandWidth = false;
  row.layout->spacing = 20;
  auto& fixed = row.children[0]->gameObject().AddComponent<LayoutElement>();
  fixed.preferredWidth = 80;
  auto& stretchy = row.children[1]->gameObject().AddComponent<LayoutElement>();
  stretchy.preferredWidth = 100;
  stretchy.flexibleWidth = 1;
  row.scene.Layout();
  EXPECT_EQ(row.At(0), (Rect{0, 0, 80, 100}));
  EXPECT_EQ(row.At(1), (Rect{100, 0, 300, 100}));
}

TEST(LayoutGroupTest, TooLittleRoomShrinksChildrenTowardsTheirMinimum) {
  Row row(2);
  row.layout->childForceExpandWidth = false;
  for (RectTransform* child : row.children) {
    auto& element = child->gameObject().AddComponent<LayoutElement>();
    element.minWidth = 100;
    element.preferredWidth = 300;
  }
  row.scene.Layout();  // 400 of room: half way from 2 x 100 to 2 x 300
  // The minimums need 200 and the preferred widths 600, so 400 is (400 - 200) / (600 - 200) = 0.5
  // of the way: 100 + 0.5 x 200 = 200 each.
  EXPECT_FLOAT_EQ(row.At(0).width, 200);
  EXPECT_FLOAT_EQ(row.At(1).x, 200);
}

TEST(LayoutGroupTest, ColumnSkipsInactiveAndIgnoredChildren) {
  UiScene scene;
  RectTransform& column = scene.Rect("Column", {0, 0}, {100, 300});
  column.anchorMin = column.anchorMax = column.pivot = {0, 0};
  auto& layout = column.gameObject().AddComponent<VerticalLayoutGroup>();
  // The group places the children but leaves their own height of 40 alone.
  layout.childControlHeight = false;
  layout.childForceExpandHeight = false;
  layout.spacing = 5;
  RectTransform& a = scene.Rect("A", {}, {100, 40}, &column.transform());
  RectTransform& hidden = scene.Rect("Hidden", {}, {100, 40}, &column.transform());
  RectTransform& ignored = scene.Rect("Ignored", {300, 300}, {100, 40}, &column.transform());
  RectTransform& b = scene.Rect("B", {}, {100, 40}, &column.transform());
  hidden.gameObject().SetActive(false);
  ignored.gameObject().AddComponent<LayoutElement>().ignoreLayout = true;
  scene.Layout();
  EXPECT_EQ(a.screenRect(), (Rect{0, 260, 100, 40}));
  // B follows A directly: 260 - 5 - 40 = 215. One more counted child between them would push it
  // down to 170.
  EXPECT_EQ(b.screenRect(), (Rect{0, 215, 100, 40}));
  // An ignored child keeps its own offset from the column's centre: {50, 150} + {300, 300}.
  EXPECT_EQ(ignored.screenRect().center(), (Vec2{350, 450}));
}

}  // namespace
}  // namespace engine
