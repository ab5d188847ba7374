/*
 * Checks that a hint label shows the text for the input device used last. Simulated input is
 * queued on the headless backend, a frame delivers it, the device watcher notes the device and
 * DeviceText rewrites the label. Key bindings live in the preferences, so these are cleared around
 * each test to bring back the default jump key.
 */
#include "game/base/DeviceText.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Application.h"
#include "engine/core/World.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Text.h"
#include "game/base/InputDeviceWatcher.h"
#include "game/base/KeyBindings.h"

namespace {

// The fight's hint on one label, with the session's device watcher as the start-up scene has it.
struct DeviceTextTest : testing::Test {
  engine::Application app;
  // Declared after the application, whose backend it refers to; the cast relies on a default
  // application running headless.
  engine::HeadlessBackend& input = static_cast<engine::HeadlessBackend&>(app.backend());
  engine::Text* label = nullptr;

  DeviceTextTest() {
    engine::Prefs::Reset();
    engine::CreateObject("Watcher").AddComponent<InputDeviceWatcher>();
    engine::GameObject& hint = engine::CreateObject("Hint");
    label = &hint.AddComponent<engine::Text>();
    auto& texts = hint.AddComponent<DeviceText>();
    texts._touchText = "Тапай слева";
    // The placeholder in braces is replaced by the name of the key bound to the jump, so the label
    // follows the settings.
    texts._desktopText = "Щёлкай слева или жми {KeyJump}";
    texts._gamepadText = "LB";
    app.RunFrame();
  }
  ~DeviceTextTest() override { engine::Prefs::Reset(); }

  // The press is delivered by the frame run here, while the release waits for whichever frame the
  // test runs next.
  void PressKey(const std::string& key) {
    input.Next([key](engine::Application&, engine::InputTracker& in) { in.KeyDown(key); });
    app.RunFrame();
    input.Next([key](engine::Application&, engine::InputTracker& in) { in.KeyUp(key); });
  }
};

TEST_F(DeviceTextTest, TheLabelNamesTheControlsOfTheDeviceUsedLast) {
  EXPECT_EQ(label->text, "Щёлкай слева или жми пробел") << "a desktop until a finger is seen";
  const engine::Vec2 middle = input.ScreenSize() * 0.5f;
  input.Next([middle](engine::Application&, engine::InputTracker& in) { in.TouchBegan(1, middle); });
  app.RunFrame();
  EXPECT_EQ(label->text, "Тапай слева");
  PressKey("pad leftshoulder");
  EXPECT_EQ(label->text, "LB");
  ASSERT_EQ(KeyBindings::Bind(KeyAction::Jump, "j").result, KeyBindings::BindResult::Bound);
  // Any keyboard key brings the desktop text back after the controller. This one is not the jump
  // key, so the J on the label comes from the binding and not from the press.
  PressKey("w");
  EXPECT_EQ(label->text, "Щёлкай слева или жми J") << "the key bound in the settings";
}

TEST_F(DeviceTextTest, AMissingTextFallsBackToTheDesktopsThenTheTouchOne) {
  auto* texts = label->gameObject().GetComponent<DeviceText>();
  texts->_gamepadText.clear();
  PressKey("pad a");
  EXPECT_EQ(label->text, "Щёлкай слева или жми пробел");
  texts->_desktopText.clear();
  // Changing a text on the component is enough: the next frame updates the label without another
  // device being used.
  app.RunFrame();
  EXPECT_EQ(label->text, "Тапай слева");
}

}  // namespace
