/*
 * Walks a small menu with keys and a controller and checks which widget has the focus and which
 * buttons were pressed. Menu builds the widgets at known places, and each button's listener
 * appends its name to presses, so a test reads the outcome as a list of names. Tests that add
 * widgets or switch screens call Layout again before they send keys. The ScreenSwitcher decides
 * whether a run is on screen, and KeyBindingsPanel::IsListening suspends the navigation.
 */
#include "game/screens/menus/KeyboardNavigation.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "tests/engine/ui/UiScene.h"
#include "game/base/EscapeButton.h"
#include "game/screens/menus/KeyBindingsPanel.h"
#include "game/base/ScreenSwitcher.h"

namespace {

// A menu: "Play" on top, a row of three below it, and "Back" (Escape's button) at the bottom;
// another screen with one button, hidden.
struct Menu {
  engine::testing::UiScene ui;
  std::map<std::string, engine::Button*> buttons;
  std::vector<std::string> presses;
  engine::GameObject& menu = ui.Rect("Menu", {0, 0}, {1280, 720}).gameObject();
  engine::GameObject& other = ui.Rect("Other", {0, 0}, {1280, 720}).gameObject();
  KeyboardNavigation& navigation =
      engine::CreateObject("Navigation").AddComponent<KeyboardNavigation>();

  Menu() {
    AddButton("Play", {0, 150}, menu);
    AddButton("Left", {-300, 0}, menu);
    AddButton("Middle", {0, 0}, menu);
    AddButton("Right", {300, 0}, menu);
    // The component marks the button that Escape presses, whatever has the focus.
    AddButton("Back", {0, -250}, menu).gameObject().AddComponent<EscapeButton>();
    AddButton("Elsewhere", {0, 0}, other);
    other.SetActive(false);
    ui.Layout();
  }
  engine::Button& AddButton(const std::string& name, engine::Vec2 at, engine::GameObject& parent) {
    auto& button = ui.ImageAt(name, at, {200, 60}, &parent.transform())
                       .gameObject()
                       .AddComponent<engine::Button>();
    // The listener keeps a pointer to this Menu, so a Menu must stay where it was built. The name
    // is captured as a copy and outlives the argument.
    button.onClick.AddListener([this, name] { presses.push_back(name); });
    buttons[name] = &button;
    return button;
  }
  // An empty string stands for no focus shown, which the tests compare against directly.
  std::string Focused() const {
    const engine::Selectable* focused = navigation.focused();
    return focused ? focused->gameObject().name : "";
  }
  void Keys(const std::vector<std::string>& keys) {
    for (const std::string& key : keys) ui.Key(key);
  }
};

struct KeyboardNavigationTest : testing::Test, Menu {};

TEST_F(KeyboardNavigationTest, ArrowsMoveTheFocusToTheNearestWidgetOnThatSide) {
  struct Case {
    std::vector<std::string> keys;
    const char* focused;
  };
  // The first key only shows the focus, so {"down", "down", "right", "down"} goes Play, Middle,
  // Right, Back. Back is reached from Right although it lies below and to the left, not straight
  // below.
  for (const Case& c : {
           Case{{"down"}, "Play"},  // the first key shows the focus on the first widget
           Case{{"down", "down"}, "Middle"},
           Case{{"down", "down", "left"}, "Left"},
           Case{{"down", "down", "left", "left"}, "Left"},  // nothing further on that side
           Case{{"down", "down", "right", "down"}, "Back"},
           Case{{"down", "down", "down", "up", "up"}, "Play"},
       }) {
    // Each case gets its own Menu, since a focus left by the case before would change what its
    // first key does.
    Menu fresh;
    fresh.Keys(c.keys);
    EXPECT_EQ(fresh.Focused(), c.focused) << testing::PrintToString(c.keys);
  }
}

TEST_F(KeyboardNavigationTest, TabWalksInReadingOrderAndWrapsShiftTabBack) {
  std::vector<std::string> walked;
  // Five buttons are on the shown screen, so the sixth Tab wraps to Play. The hidden "Elsewhere"
  // is never visited.
  for (int i = 0; i < 6; ++i) {
    ui.Key("tab");
    walked.push_back(Focused());
  }
  EXPECT_EQ(walked, (std::vector<std::string>{"Play", "Left", "Middle", "Right", "Back", "Play"}));
  // Shift stays held while Tab is pressed; going back from Play, the first widget, wraps to Back,
  // the last.
  ui.app.inputTracker().KeyDown("left shift");
  ui.Key("tab");
  EXPECT_EQ(Focused(), "Back");
}

TEST_F(KeyboardNavigationTest, EnterAndSpacePressTheFocusedButtonOnceTheFocusIsShown) {
  Keys({"return", "space"});
  EXPECT_TRUE(presses.empty()) << "no focus shown yet";
  // The first Tab shows Play and the second moves to Left. Return leaves the focus there, so the
  // Space that follows presses Left again.
  Keys({"tab", "tab", "return"});
  Keys({"space"});
  EXPECT_EQ(presses, (std::vector<std::string>{"Left", "Left"}));
}

TEST_F(KeyboardNavigationTest, EscapePressesTheShownEscapeButtonThatCanBePressed) {
  ui.Key("escape");
  EXPECT_EQ(presses, std::vector<std::string>{"Back"});
  buttons["Back"]->interactable = false;
  ui.Key("escape");
  menu.SetActive(false);
  // Enabled again but now on a hidden screen, so the last Escape tests the hiding alone.
  buttons["Back"]->interactable = true;
  ui.Key("escape");
  EXPECT_EQ(presses, std::vector<std::string>{"Back"}) << "neither disabled nor hidden";
}

TEST_F(KeyboardNavigationTest, ANewScreenGetsItsFirstWidgetFocusedUntilTheMouseIsUsed) {
  Keys({"tab", "tab"});
  menu.SetActive(false);
  other.SetActive(true);
  ui.Layout();
  // No key is pressed: a frame is enough for the focus to leave the hidden screen for the new one.
  ui.app.RunFrame();
  EXPECT_EQ(Focused(), "Elsewhere");
  ui.Click({50, 50});
  EXPECT_EQ(Focused(), "") << "a click hides the focus";
}

TEST_F(KeyboardNavigationTest, WhileARunIsOnScreenOnlyEscapeIsTaken) {
  auto& switcher = engine::CreateObject("Switcher").AddComponent<ScreenSwitcher>();
  // The menu serves as the run's screen, so its buttons stay shown and the run alone explains why
  // the keys do nothing.
  switcher._gameplay = {&menu};
  switcher._menu = {&other};
  Keys({"tab"});
  // A focus must be shown first, or the empty one after ShowGameplay would prove nothing.
  ASSERT_EQ(Focused(), "Play");
  switcher.ShowGameplay();
  Keys({"down", "space", "return"});
  EXPECT_EQ(Focused(), "");
  EXPECT_TRUE(presses.empty()) << "the arrows and Space steer and jump";
  ui.Key("escape");
  EXPECT_EQ(presses, std::vector<std::string>{"Back"}) << "Escape pauses";
}

TEST_F(KeyboardNavigationTest, LeftAndRightMoveAFocusedSlider) {
  menu.SetActive(false);
  other.SetActive(true);
  // Stands above "Elsewhere", so the first Tab lands on it.
  auto& slider = ui.ImageAt("Volume", {0, 200}, {300, 30}, &other.transform())
                     .gameObject()
                     .AddComponent<engine::Slider>();
  slider.SetValue(0.5f);
  ui.Layout();
  Keys({"tab", "right", "right"});
  ASSERT_EQ(Focused(), "Volume");
  // Each press moves the value by 0.1: 0.5 and two steps right give 0.7, one step left then gives
  // 0.6.
  EXPECT_NEAR(slider.value, 0.7f, 1e-5f);
  Keys({"left"});
  EXPECT_NEAR(slider.value, 0.6f, 1e-5f);
}

TEST_F(KeyboardNavigationTest, TextBeingTypedKeepsItsSpacesAndArrows) {
  // Lies between the row and Back, which makes it the fifth widget in reading order.
  auto& field = ui.ImageAt("Mail", {0, -150}, {300, 50}, &menu.transform())
                    .gameObject()
                    .AddComponent<engine::InputField>();
  ui.Layout();
  Keys({"tab", "tab", "tab", "tab", "tab"});
  ASSERT_EQ(Focused(), "Mail");
  EXPECT_TRUE(field.isFocused()) << "a focused field takes the typed text";
  Keys({"space", "up"});
  EXPECT_EQ(Focused(), "Mail");
  EXPECT_TRUE(presses.empty());
  // Enter stops the typing but leaves the focus on the field, so the arrows move it again.
  ui.Key("return");
  EXPECT_FALSE(field.isFocused()) << "Enter ends the typing";
  Keys({"up", "down"});
  EXPECT_TRUE(field.isFocused()) << "coming back starts it again";
  ui.Key("tab");
  EXPECT_EQ(Focused(), "Back");
  EXPECT_FALSE(field.isFocused());
}

TEST_F(KeyboardNavigationTest, KeysWaitWhileAKeyIsBeingBound) {
  // The flag is static, so it is put back for the tests that follow.
  KeyBindingsPanel::IsListening = true;
  Keys({"tab", "escape"});
  KeyBindingsPanel::IsListening = false;
  EXPECT_EQ(Focused(), "");
  EXPECT_TRUE(presses.empty());
}

TEST_F(KeyboardNavigationTest, AControllerWalksTheMenusAsTheKeysDo) {
  // The D-pad shows Play, the stick moves down to Middle, the D-pad goes right to Right, and A
  // presses it.
  Keys({"pad dpdown", "pad stick down", "pad dpright", "pad a"});
  EXPECT_EQ(Focused(), "Right");
  ui.Key("pad b");
  EXPECT_EQ(presses, (std::vector<std::string>{"Right", "Back"}));
  auto& switcher = engine::CreateObject("Switcher").AddComponent<ScreenSwitcher>();
  switcher._gameplay = {&menu};
  switcher.ShowGameplay();
  Keys({"pad b", "pad a"});
  EXPECT_EQ(presses.size(), 2u) << "in a run B and A are the game's";
  ui.Key("pad start");
  EXPECT_EQ(presses.back(), "Back") << "Start pauses";
}

}  // namespace
