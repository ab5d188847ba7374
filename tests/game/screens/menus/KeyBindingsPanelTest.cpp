/*
 * Rebinds keys through the key settings panel and checks what its labels and status line show. The
 * fixture creates one label for each entry of KeyBindings::kActions in that order, so labels[1]
 * belongs to Down and labels[2] to Jump. Keys go into the application's input tracker and take
 * effect when a frame runs. The listening flag is static and the preferences are shared, so the
 * fixture clears both around a test.
 */
#include "game/screens/menus/KeyBindingsPanel.h"

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/World.h"
#include "engine/platform/Prefs.h"

namespace {

// The panel with a label for each action and its status line.
struct KeyBindingsPanelTest : testing::Test {
  engine::Application app;
  KeyBindingsPanel& panel = engine::CreateObject("Keys").AddComponent<KeyBindingsPanel>();
  engine::Text& status = engine::CreateObject("Status").AddComponent<engine::Text>();
  std::vector<engine::Text*> labels;

  KeyBindingsPanelTest() {
    engine::Prefs::Reset();
    for (KeyAction action : KeyBindings::kActions) {
      (void)action;
      labels.push_back(&engine::CreateObject("Label").AddComponent<engine::Text>());
      panel._keyLabels.push_back(labels.back());
    }
    panel._status = &status;
    // Fills the labels from the current bindings, so it comes after the labels and the status are
    // in place.
    panel.OnEnable();
  }
  ~KeyBindingsPanelTest() override {
    // Left on by a test that ends in mid-wait, the flag would make KeyboardNavigation ignore keys
    // in later tests of the same process.
    KeyBindingsPanel::IsListening = false;
    engine::Prefs::Reset();
  }
  void Press(const char* key) {
    app.inputTracker().KeyDown(key);
    app.RunFrame();
    app.inputTracker().KeyUp(key);
    app.RunFrame();
  }
  // The button of an action pressed by a key, as Enter on the keyboard focus does.
  void ListenWith(const char* key, KeyAction action) {
    app.inputTracker().KeyDown(key);
    app.RunFrame();
    panel.Listen(static_cast<int>(action));
    // The key is still down when the wait begins and no frame follows its release here: the key
    // that opened the wait must not become the binding.
    app.inputTracker().KeyUp(key);
  }
};

TEST_F(KeyBindingsPanelTest, TheNextKeyIsBoundAndShown) {
  EXPECT_EQ(labels[2]->text, "Пробел");
  ListenWith("return", KeyAction::Jump);
  app.RunFrame();
  EXPECT_TRUE(KeyBindingsPanel::IsListening);
  EXPECT_EQ(labels[2]->text, "…");
  Press("e");
  EXPECT_FALSE(KeyBindingsPanel::IsListening);
  EXPECT_EQ(KeyBindings::KeyOf(KeyAction::Jump), "e");
  EXPECT_EQ(labels[2]->text, "E");
  EXPECT_EQ(status.text, "");
}

TEST_F(KeyBindingsPanelTest, AKeyAnotherActionHasIsRefusedAndTheWaitGoesOn) {
  ListenWith("return", KeyAction::Jump);
  Press("w");
  EXPECT_TRUE(KeyBindingsPanel::IsListening);
  EXPECT_EQ(status.text, "W уже у действия «Вверх»,\nвыбери другую");
  EXPECT_EQ(KeyBindings::KeyOf(KeyAction::Jump), "space");
  Press("escape");
  EXPECT_FALSE(KeyBindingsPanel::IsListening) << "Escape stops the wait";
  EXPECT_EQ(labels[2]->text, "Пробел");
}

TEST_F(KeyBindingsPanelTest, TheResetShowsTheDefaultKeys) {
  ASSERT_EQ(KeyBindings::Bind(KeyAction::Down, "x").result, KeyBindings::BindResult::Bound);
  // Bind went past the panel, so the labels are brought up to date by hand.
  panel.OnEnable();
  EXPECT_EQ(labels[1]->text, "X");
  panel.ResetToDefaults();
  EXPECT_EQ(labels[1]->text, "S");
  EXPECT_EQ(status.text, "Клавиши по умолчанию");
}

}  // namespace
