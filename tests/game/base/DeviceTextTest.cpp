#include "game/base/DeviceText.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/base/KeyBindings.h"
#include "tests/support/RunFixture.h"
#include "game/base/InputDeviceWatcher.h"

namespace {

// The fight's hint on one label, with the session's device watcher as the start-up scene has it.
struct DeviceTextTest : testing::Test {
  testing_support::RunFixture run;
  engine::Text* label = nullptr;

  DeviceTextTest() {
    engine::CreateObject("Watcher").AddComponent<InputDeviceWatcher>();
    engine::GameObject& hint = engine::CreateObject("Hint");
    label = &hint.AddComponent<engine::Text>();
    auto& texts = hint.AddComponent<DeviceText>();
    texts._touchText = "Тапай слева";
    texts._desktopText = "Щёлкай слева или жми {KeyJump}";
    texts._gamepadText = "LB";
    run.RunFrame();
  }
};

TEST_F(DeviceTextTest, TheLabelNamesTheControlsOfTheDeviceUsedLast) {
  EXPECT_EQ(label->text, "Щёлкай слева или жми пробел") << "a desktop until a finger is seen";
  run.TouchBegan(1, run.Pixel(0.5f, 0.5f));
  run.RunFrame();
  EXPECT_EQ(label->text, "Тапай слева");
  run.PressKey("pad leftshoulder");
  EXPECT_EQ(label->text, "LB");
  ASSERT_EQ(KeyBindings::Bind(KeyAction::Jump, "j").result, KeyBindings::BindResult::Bound);
  run.PressKey("w");
  EXPECT_EQ(label->text, "Щёлкай слева или жми J") << "the key bound in the settings";
}

TEST_F(DeviceTextTest, AMissingTextFallsBackToTheDesktopsThenTheTouchOne) {
  auto* texts = label->gameObject().GetComponent<DeviceText>();
  texts->_gamepadText.clear();
  run.PressKey("pad a");
  EXPECT_EQ(label->text, "Щёлкай слева или жми пробел");
  texts->_desktopText.clear();
  run.RunFrame();
  EXPECT_EQ(label->text, "Тапай слева");
}

}  // namespace
