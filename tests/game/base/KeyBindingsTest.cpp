/*
 * Checks how keys are bound to actions, stored, reset, read as input and named for the player.
 * Bindings are kept in the preferences and reached through static functions, so the fixture clears
 * the store around each test and no object carries them. Only the input test needs an application,
 * to turn key events into frames.
 */
#include "game/base/KeyBindings.h"

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/platform/Prefs.h"

namespace {

using Result = KeyBindings::BindResult;

struct KeyBindingsTest : testing::Test {
  KeyBindingsTest() { engine::Prefs::Reset(); }
  ~KeyBindingsTest() override { engine::Prefs::Reset(); }
};

TEST_F(KeyBindingsTest, AKeyIsBoundUnlessAnotherActionTheMenusOrAnArrowHaveIt) {
  struct Case {
    KeyAction action;
    const char* key;
    Result result;
    std::optional<KeyAction> holder;
  };
  // The rows assume the default keys: space for Jump, w for Up and left shift for SpeedUp. A
  // holder is reported only when another action has the key, while reserved keys have none.
  for (const Case& c : {
           Case{KeyAction::Jump, "e", Result::Bound, std::nullopt},
           Case{KeyAction::Jump, "space", Result::Bound, std::nullopt},  // its own key again
           Case{KeyAction::Jump, "w", Result::TakenByAnother, KeyAction::Up},
           Case{KeyAction::Up, "left shift", Result::TakenByAnother, KeyAction::SpeedUp},
           Case{KeyAction::Down, "up", Result::Reserved, std::nullopt},
           Case{KeyAction::Up, "pad a", Result::Reserved, std::nullopt},
           Case{KeyAction::Down, "escape", Result::Reserved, std::nullopt},
           Case{KeyAction::SpeedUp, "f11", Result::Reserved, std::nullopt},
           Case{KeyAction::SpeedUp, "tab", Result::Reserved, std::nullopt},
       }) {
    // Without this, the first row's binding of Jump to "e" would carry over into the rows after
    // it.
    engine::Prefs::Reset();
    const KeyBindings::Outcome outcome = KeyBindings::Bind(c.action, c.key);
    EXPECT_EQ(outcome.result, c.result) << c.key;
    EXPECT_EQ(outcome.holder, c.holder) << c.key;
    const bool bound = c.result == Result::Bound;
    // Checks both ways at once: an accepted key is now the action's key, and a refused one has not
    // replaced the key it had.
    EXPECT_EQ(KeyBindings::KeyOf(c.action) == c.key, bound) << c.key;
  }
}

TEST_F(KeyBindingsTest, BoundKeysAreKeptAndTheResetPutsTheDefaultsBack) {
  ASSERT_EQ(KeyBindings::Bind(KeyAction::Jump, "e").result, Result::Bound);
  // The order matters: while the jump still holds space, this call would be refused as taken by
  // another action.
  ASSERT_EQ(KeyBindings::Bind(KeyAction::Up, "space").result, Result::Bound)
      << "a key the jump gave up is free";
  EXPECT_EQ(engine::Prefs::GetString("KeyJump"), "e");
  EXPECT_EQ(engine::Prefs::GetString("KeyUp"), "space");
  KeyBindings::ResetToDefaults();
  for (KeyAction action : KeyBindings::kActions)
    EXPECT_EQ(KeyBindings::KeyOf(action), KeyBindings::DefaultKeyOf(action));
}

TEST_F(KeyBindingsTest, TheBoundKeyTheArrowAndTheControllerAllDoTheAction) {
  engine::Application app;
  ASSERT_EQ(KeyBindings::Bind(KeyAction::Jump, "e").result, Result::Bound);
  // The right arrow and the controller button are not bound here; they work beside whatever key is
  // bound.
  for (const char* key : {"e", "right", "pad a"}) {
    app.inputTracker().KeyDown(key);
    app.RunFrame();
    EXPECT_TRUE(KeyBindings::Pressed(KeyAction::Jump)) << key;
    EXPECT_TRUE(KeyBindings::Held(KeyAction::Jump)) << key;
    // Released and followed by a frame, so the next key is seen as a fresh press and not helped by
    // this one.
    app.inputTracker().KeyUp(key);
    app.RunFrame();
  }
  app.inputTracker().KeyDown("space");
  app.RunFrame();
  EXPECT_FALSE(KeyBindings::Pressed(KeyAction::Jump)) << "the old key no longer jumps";
}

// Letters are shown in upper case, space and shift get Russian names, and a digit stays as it is.
TEST_F(KeyBindingsTest, KeysReadAsOnTheirCaps) {
  for (const auto& [key, shown] :
       {std::pair{"w", "W"}, std::pair{"space", "Пробел"}, std::pair{"left shift", "Левый Shift"},
        std::pair{"backspace", "Backspace"}, std::pair{"1", "1"}})
    EXPECT_EQ(KeyBindings::DisplayName(key), shown);
}

}  // namespace
