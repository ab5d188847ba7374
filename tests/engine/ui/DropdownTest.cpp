/*
 * Checks how a Dropdown keeps its value, caption and listeners in step, and how its list opens and
 * closes. Each test starts from a DropdownScene with three options and the first one chosen; those
 * that open the list call AddTemplate() before clicking the caption. Values change either through
 * SetValue or by clicking a list item, and the heard vector records each notification.
 */
#include "engine/ui/Dropdown.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UiScene.h"

namespace engine {
namespace {

using testing::UiScene;

constexpr Vec2 kOnCaption{640, 360};

// A 200 x 40 dropdown in the middle of the screen, its list template of 30-pixel items below it.
struct DropdownScene {
  // The declaration order matters: the box needs the scene, and the caption and the dropdown are
  // both attached to the box.
  UiScene scene;
  Image& box = scene.ImageAt("Language", {0, 0}, {200, 40});
  Text& caption =
      scene.Rect("Label", {0, 0}, {200, 40}, &box.transform()).gameObject().AddComponent<Text>();
  Dropdown& dropdown = box.gameObject().AddComponent<Dropdown>();
  std::vector<int> heard;

  DropdownScene() {
    // The caption covers the whole box; with this off, clicks land on the box that carries the
    // Dropdown.
    caption.raycastTarget = false;
    dropdown.options = {{"Русский"}, {"English"}, {"Deutsch"}};
    dropdown.captionText = &caption;
    dropdown.onValueChanged.AddListener([this](int v) { heard.push_back(v); });
    scene.app.RunFrame();
  }

  void AddTemplate() {
    RectTransform& templ = scene.Rect("Template", {0, -35}, {200, 30}, &box.transform());
    Image& item = scene.ImageAt("Item", {0, 0}, {200, 30}, &templ.transform());
    item.gameObject().AddComponent<Toggle>();
    Text& label = scene.Rect("Item Label", {0, 0}, {200, 30}, &item.transform())
                      .gameObject()
                      .AddComponent<Text>();
    label.raycastTarget = false;
    // The template is only a pattern and stays hidden; the open list is reached through list().
    templ.gameObject().SetActive(false);
    dropdown.listTemplate = &templ;
    dropdown.itemText = &label;
  }
  // The screen centre of list item i (the template sits 35 below the caption, items 30 apart).
  static Vec2 Item(int i) { return {640, 360 - 35 - 30.0f * static_cast<float>(i)}; }
};

TEST(DropdownTest, SetValueClampsShowsTheOptionAndCallsOnChange) {
  DropdownScene s;
  EXPECT_EQ(s.caption.text, "Русский");
  // From 0, the calls ask for 2, 2, 9 and -1, which clamp to 2, 2, 2 and 0. Just two of them
  // change the value, so the listener hears 2 and then 0.
  s.dropdown.SetValue(2);
  s.dropdown.SetValue(2);
  s.dropdown.SetValue(9);  // past the end: the last option, already chosen
  s.dropdown.SetValue(-1);
  EXPECT_EQ(s.dropdown.value, 0);
  EXPECT_EQ(s.heard, (std::vector<int>{2, 0}));
  s.dropdown.SetValueWithoutNotify(1);
  EXPECT_EQ(s.caption.text, "English");
  EXPECT_EQ(s.heard.size(), 2u);
}

TEST(DropdownTest, ClickOpensTheListAndPickingAnItemChoosesAndCloses) {
  DropdownScene s;
  s.AddTemplate();
  s.scene.Click(kOnCaption);
  // These are ASSERTs because the lines after them dereference list() and index the toggles.
  ASSERT_TRUE(s.dropdown.isExpanded());
  const auto toggles = s.dropdown.list()->GetComponentsInChildren<Toggle>();
  ASSERT_EQ(toggles.size(), 3u);
  EXPECT_TRUE(toggles[0]->isOn);
  EXPECT_EQ(toggles[2]->gameObject().GetComponentInChildren<Text>()->text, "Deutsch");

  // Item(2) is at y 360 - 35 - 60 = 265, on the third row.
  s.scene.Click(DropdownScene::Item(2));
  EXPECT_EQ(s.dropdown.value, 2);
  EXPECT_EQ(s.heard, (std::vector<int>{2}));
  EXPECT_FALSE(s.dropdown.isExpanded());
  s.scene.app.RunFrame();
  EXPECT_EQ(s.caption.text, "Deutsch");
}

TEST(DropdownTest, ClickBesideTheOpenListClosesItUnchanged) {
  DropdownScene s;
  s.AddTemplate();
  s.scene.Click(kOnCaption);
  s.scene.Click({50, 50});
  EXPECT_FALSE(s.dropdown.isExpanded());
  EXPECT_TRUE(s.heard.empty());
  s.scene.app.RunFrame();
  // Nothing named "Blocker" may remain on the canvas a frame after closing, whatever the list
  // needed while open.
  EXPECT_EQ(s.scene.canvasObject->transform().Find("Blocker"), nullptr);
}

TEST(DropdownTest, WithoutATemplateTheListDoesNotOpenAndSaysWhy) {
  DropdownScene s;
  // The capture has to exist before the click, since the message is logged while the click is
  // handled.
  LogCapture log;
  s.scene.Click(kOnCaption);
  EXPECT_FALSE(s.dropdown.isExpanded());
  EXPECT_TRUE(
      log.Contains("Dropdown 'Language' has no template with an item label; the list cannot open"));
}

}  // namespace
}  // namespace engine
