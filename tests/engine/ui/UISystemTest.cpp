/*
 * Checks the draw items that the UI hands to the renderer: their place and size in pixels, their
 * order, their opacity and their clipping. Each test builds elements in a UiScene, runs a frame
 * through ScreenItems and reads the screen part of the draw list. Elements that would show nothing
 * must be missing from that list, so the tests check its size as well as its content.
 */
#include "engine/ui/UISystem.h"

#include <gtest/gtest.h>

#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiScene.h"

namespace engine {
namespace {

using testing::UiScene;

// The returned reference points into the render system's own list, so finish reading it before
// running another frame.
const std::vector<DrawItem>& ScreenItems(UiScene& scene) {
  scene.app.RunFrame();
  return RenderSystem::Current().drawList().screen;
}

TEST(UISystemTest, GraphicsBecomeScreenItemsInPixels) {
  UiScene scene({1600, 1200});
  scene.canvas->scaleMode = CanvasScaleMode::ScaleWithScreenSize;
  // The screen is twice the reference size both ways, 1600 / 800 and 1200 / 600, so one canvas
  // unit is 2 pixels. The panel centre is therefore 800 + 100 * 2 = 1000 by 600 + 50 * 2 = 700,
  // and the font size of 20 becomes 40.
  scene.canvas->referenceResolution = {800, 600};
  Image& image = scene.ImageAt("Panel", {100, 50}, {200, 100});
  image.color = {1, 0, 0, 0.5f};
  image.sprite = std::make_shared<Sprite>();
  Text& text =
      scene.Rect("Score", {0, 0}, {100, 30}, &image.transform()).gameObject().AddComponent<Text>();
  text.text = "1200";
  text.fontSize = 20;
  text.alignment = TextAlignment::Right;

  const auto& items = ScreenItems(scene);
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].kind, DrawItem::Kind::Sprite);
  EXPECT_EQ(items[0].center, (Vec2{1000, 700}));
  EXPECT_EQ(items[0].size, (Vec2{400, 200}));
  EXPECT_EQ(items[0].color, (Color{1, 0, 0, 0.5f}));
  EXPECT_EQ(items[0].sprite, image.sprite);
  EXPECT_EQ(items[1].kind, DrawItem::Kind::Text);
  EXPECT_EQ(items[1].text, "1200");
  EXPECT_FLOAT_EQ(items[1].fontSize, 40);
  EXPECT_EQ(items[1].alignment, TextAlignment::Right);
}

TEST(UISystemTest, DrawOrderIsCanvasSortingOrderThenHierarchy) {
  UiScene scene;
  GameObject& popupCanvas = CreateObject("Popups");
  Canvas& popups = popupCanvas.AddComponent<Canvas>();
  popups.scaleMode = CanvasScaleMode::ConstantPixelSize;
  popups.sortingOrder = 10;
  // The popup is created first but must be drawn last, so creation order alone cannot pass the
  // test.
  scene.ImageAt("Popup", {0, 0}, {10, 10}, &popupCanvas.transform());
  Image& back = scene.ImageAt("Back", {0, 0}, {10, 10});
  scene.ImageAt("BackChild", {0, 0}, {10, 10}, &back.transform());
  scene.ImageAt("Front", {0, 0}, {10, 10});

  std::vector<float> widths;  // told apart by a width set per element
  int i = 1;
  // The expected widths rely on the images being found in creation order: Popup gets 1, Back 2,
  // BackChild 3 and Front 4.
  for (Image* img : FindObjectsOfType<Image>())
    img->rectTransform()->sizeDelta = {static_cast<float>(i++), 1};
  for (const DrawItem& item : ScreenItems(scene)) widths.push_back(item.size.x);
  EXPECT_EQ(widths, (std::vector<float>{2, 3, 4, 1}));  // Back, BackChild, Front, then Popup
}

TEST(UISystemTest, GroupsFadeAndHiddenThingsDrawNothing) {
  UiScene scene;
  Image& panel = scene.ImageAt("Panel", {0, 0}, {100, 100});
  panel.gameObject().AddComponent<CanvasGroup>().alpha = 0.5f;
  Image& child = scene.ImageAt("Child", {0, 0}, {50, 50}, &panel.transform());
  child.color.a = 0.5f;
  scene.ImageAt("Inactive", {0, 0}, {50, 50}).gameObject().SetActive(false);
  scene.ImageAt("Clear", {0, 0}, {50, 50}).color = Color::Clear();
  scene.Rect("EmptyLabel", {0, 0}, {50, 50}).gameObject().AddComponent<Text>();

  const auto& items = ScreenItems(scene);
  // Only the panel and its child remain: the inactive image, the fully clear one and the text
  // without characters give no item.
  ASSERT_EQ(items.size(), 2u);
  EXPECT_FLOAT_EQ(items[0].color.a, 0.5f);
  // The group on the parent multiplies into the child's own alpha: 0.5 * 0.5 = 0.25.
  EXPECT_FLOAT_EQ(items[1].color.a, 0.25f);
}

TEST(UISystemTest, FilledImageIsClippedToTheFilledPart) {
  struct Case {
    FillMethod method;
    int origin;
    // The whole bar covers x 540 to 740 and y 310 to 410. A quarter of it is 50 pixels wide or 25
    // high, and horizontal origin 1 measures from the right edge, 740 - 50 = 690.
    Rect clip;
  } cases[] = {
      {FillMethod::Horizontal, 0, {540, 310, 50, 100}},
      {FillMethod::Horizontal, 1, {690, 310, 50, 100}},
      {FillMethod::Vertical, 0, {540, 310, 200, 25}},
  };
  for (const Case& c : cases) {
    UiScene scene;
    Image& bar = scene.ImageAt("Timer", {0, 0}, {200, 100});
    bar.type = ImageType::Filled;
    bar.fillMethod = c.method;
    bar.fillOrigin = c.origin;
    bar.fillAmount = 0.25f;
    const auto& items = ScreenItems(scene);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].size, (Vec2{200, 100}));  // cut, not squeezed
    EXPECT_EQ(items[0].clip, c.clip);
    bar.fillAmount = 0;
    // An empty bar must give no item at all, not one with an empty clip. The earlier items
    // reference is no longer used by now.
    EXPECT_TRUE(ScreenItems(scene).empty());
  }
}

}  // namespace
}  // namespace engine
