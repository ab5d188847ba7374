/*
 * Drives a button controller in a small UI scene and watches the button's active and interactable
 * state and the actions it runs. Flags feed the controller: visibility flags are combined, so one
 * false member hides the button, and enabling flags decide whether TryInvoke runs the actions.
 */
#include "common/ui/ButtonController.h"

#include <gtest/gtest.h>

#include "common/flags/SimpleFlag.h"
#include "engine/ui/Button.h"
#include "tests/engine/ui/UiScene.h"

using com::veltorn::common::flags::SimpleFlag;
using com::veltorn::common::ui::ButtonController;

namespace {

struct ButtonScene {
  engine::testing::UiScene scene;
  engine::Image& image = scene.ImageAt("Button", {0, 0}, {200, 80});
  engine::Button& button = image.gameObject().AddComponent<engine::Button>();
  // Has to follow the Button, because adding the controller to an object without one throws.
  ButtonController& controller = image.gameObject().AddComponent<ButtonController>();
  int runs = 0;
};

TEST(ButtonController, RefusesAnObjectWithoutAButton) {
  engine::testing::UiScene scene;
  auto& object = scene.Rect("Plain", {0, 0}, {10, 10}).gameObject();
  try {
    object.AddComponent<ButtonController>();
    FAIL();
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "Button controller must be on button");
  }
}

TEST(ButtonController, ShownWhileEveryVisibilityMemberIsTrue) {
  ButtonScene s;
  SimpleFlag first("first", true), second("second", false);
  s.controller.AddVisible(&first);
  EXPECT_TRUE(s.button.gameObject().activeSelf());
  first.SetState(false);
  EXPECT_FALSE(s.button.gameObject().activeSelf());
  s.controller.AddVisible(&second);
  first.SetState(true);
  EXPECT_FALSE(s.button.gameObject().activeSelf()) << "the second member is still false";
  s.controller.AddVisible(nullptr);  // ignored
  second.SetState(true);
  EXPECT_TRUE(s.button.gameObject().activeSelf());
}

TEST(ButtonController, RunsItsActionsOnlyWhenEnabledAndNotThoseAddedDuringTheClick) {
  ButtonScene s;
  SimpleFlag enabled("enabled", false);
  s.controller.AddEnabled(&enabled);
  EXPECT_FALSE(s.button.interactable);
  int late = 0;
  s.controller.AddAction([&s, &late] {
    ++s.runs;
    // Added while the actions are running: the new entry must wait for a later click, so late
    // stays 0 through this one.
    s.controller.AddAction([&late] { ++late; });
  });
  s.controller.TryInvoke();
  EXPECT_EQ(s.runs, 0);
  enabled.SetState(true);
  s.controller.TryInvoke();
  EXPECT_EQ(s.runs, 1);
  EXPECT_EQ(late, 0) << "added during the click";
  s.controller.ClearAll();
  s.controller.TryInvoke();
  // With its actions cleared, an invocation has nothing to run, so the count stays at 1.
  EXPECT_EQ(s.runs, 1);
}

}  // namespace
