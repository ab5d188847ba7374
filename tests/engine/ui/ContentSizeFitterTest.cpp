/*
 * Checks that a fitter sets a rectangle's size from the preferred size of its content: a text, a
 * column of rows, or a text measured by an installed function. Each test builds its elements in a
 * UiScene, runs one layout pass and reads the resulting size. The text measure is shared by all
 * tests in the process, so the test that replaces it has to take it out again.
 */
#include "engine/ui/ContentSizeFitter.h"

#include <gtest/gtest.h>

#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMeasure.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UiScene.h"

namespace engine {
namespace {

using testing::UiScene;

TEST(ContentSizeFitterTest, LabelTakesThePreferredSizeOfItsText) {
  UiScene scene;
  RectTransform& rect = scene.Rect("Label", {0, 0}, {10, 10});
  Text& text = rect.gameObject().AddComponent<Text>();
  text.text = "Упущено 1 из 3";
  text.fontSize = 20;
  auto& fitter = rect.gameObject().AddComponent<ContentSizeFitter>();
  fitter.horizontalFit = FitMode::PreferredSize;
  scene.Layout();
  EXPECT_FLOAT_EQ(rect.size().x, EstimateTextSize(text.text, 20).x);
  // The text has 14 characters, so at half the font size each the width is 140. Counting its 23
  // UTF-8 bytes would give 230.
  EXPECT_FLOAT_EQ(rect.size().x, 14 * 0.5f * 20);  // code points, not bytes
  EXPECT_FLOAT_EQ(rect.size().y, 10);              // the unfitted axis keeps its size
}

TEST(ContentSizeFitterTest, ColumnGrowsWithItsChildren) {
  UiScene scene;
  RectTransform& list = scene.Rect("List", {0, 0}, {200, 0});
  // A pivot at the top makes the column grow downwards only, which the check of the top edge
  // relies on.
  list.pivot = {0.5f, 1};
  auto& layout = list.gameObject().AddComponent<VerticalLayoutGroup>();
  layout.padding = {0, 0, 10, 10};
  layout.spacing = 4;
  layout.childForceExpandHeight = false;
  list.gameObject().AddComponent<ContentSizeFitter>().verticalFit = FitMode::PreferredSize;
  for (int i = 0; i < 3; ++i)
    scene.Rect("Row", {}, {}, &list.transform())
        .gameObject()
        .AddComponent<LayoutElement>()
        .preferredHeight = 30;
  scene.Layout();
  // Padding above, three rows of 30, two gaps of 4 and padding below: 10 + 90 + 8 + 10 = 118.
  EXPECT_FLOAT_EQ(list.size().y, 10 + 3 * 30 + 2 * 4 + 10);
  // The top edge stays where the pivot is.
  EXPECT_FLOAT_EQ(list.screenRect().yMax(), 360);
}

TEST(ContentSizeFitterTest, InstalledMeasureReplacesTheEstimate) {
  UiScene scene;
  SetTextMeasure([](std::string_view text, float size, std::string_view) {
    return Vec2{static_cast<float>(text.size()) * size, size * 2};
  });
  RectTransform& rect = scene.Rect("Label", {0, 0}, {10, 10});
  rect.gameObject().AddComponent<Text>().text = "abc";
  auto& fitter = rect.gameObject().AddComponent<ContentSizeFitter>();
  fitter.horizontalFit = fitter.verticalFit = FitMode::PreferredSize;
  scene.Layout();
  // Removed before the check, since the rectangle already holds its size and later tests must not
  // get this measure.
  SetTextMeasure(nullptr);
  EXPECT_EQ(rect.size(), (Vec2{72, 48}));
}

}  // namespace
}  // namespace engine
