/*
 * Checks that a click flips a toggle together with its checkmark, and that a group keeps one of
 * its toggles on unless switching off is allowed. ToggleScene lays out a row of toggles that write
 * their changes to one shared list, so the tests can check the order of events across toggles.
 */
#include "engine/ui/Toggle.h"

#include <gtest/gtest.h>

#include "engine/ui/ToggleGroup.h"
#include "tests/engine/ui/UiScene.h"

namespace engine {
namespace {

using testing::UiScene;

struct ToggleScene {
  UiScene scene;
  std::vector<Toggle*> toggles;
  std::vector<std::string> heard;
  std::vector<Image*> marks;

  explicit ToggleScene(int count) {
    for (int i = 0; i < count; ++i) {
      // The boxes centre on x 340, 540 and 740 on the 1280-pixel screen. At() repeats this sum, so
      // change both together.
      Image& box = scene.ImageAt("Toggle" + std::to_string(i), {-300.0f + 200 * i, 0}, {40, 40});
      Image& mark = scene.ImageAt("Checkmark", {0, 0}, {30, 30}, &box.transform());
      // The mark covers the point that At() clicks, so it must let the pointer through to the box.
      mark.raycastTarget = false;
      Toggle& toggle = box.gameObject().AddComponent<Toggle>();
      toggle.graphic = &mark;
      toggle.onValueChanged.AddListener(
          [this, i](bool on) { heard.push_back(std::to_string(i) + (on ? " on" : " off")); });
      toggles.push_back(&toggle);
      marks.push_back(&mark);
    }
    scene.app.RunFrame();
  }
  Vec2 At(int i) const { return {640 - 300.0f + 200 * i, 360}; }
};

TEST(ToggleTest, ClickFlipsItAndItsCheckmark) {
  ToggleScene s(1);
  EXPECT_FALSE(s.marks[0]->enabled());
  s.scene.Click(s.At(0));
  EXPECT_TRUE(s.toggles[0]->isOn);
  EXPECT_TRUE(s.marks[0]->enabled());
  s.scene.Click(s.At(0));
  EXPECT_EQ(s.heard, (std::vector<std::string>{"0 on", "0 off"}));
  EXPECT_FALSE(s.marks[0]->enabled());
}

TEST(ToggleTest, GroupKeepsOneOn) {
  ToggleScene s(3);
  ToggleGroup& group = s.scene.canvasObject->AddComponent<ToggleGroup>();
  for (Toggle* t : s.toggles) t->group = &group;
  s.toggles[0]->SetIsOn(true);
  s.scene.Click(s.At(2));
  EXPECT_EQ(group.ActiveToggles(), (std::vector<Toggle*>{s.toggles[2]}));
  s.scene.Click(s.At(2));  // the only one on cannot be switched off
  EXPECT_TRUE(s.toggles[2]->isOn);
  // The old toggle reports off before the new one reports on, and the refused click on the last
  // one adds nothing.
  EXPECT_EQ(s.heard, (std::vector<std::string>{"0 on", "0 off", "2 on"}));

  group.allowSwitchOff = true;
  s.scene.Click(s.At(2));
  EXPECT_FALSE(group.AnyTogglesOn());
}

}  // namespace
}  // namespace engine
