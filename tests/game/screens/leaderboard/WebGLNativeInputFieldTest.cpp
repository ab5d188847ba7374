/*
 * Loads a field from a content file that gives some of its dialog settings, and checks that these
 * are read, that the others keep their defaults, and that SetText replaces the text.
 */
#include "game/screens/leaderboard/WebGLNativeInputField.h"

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "tests/support/TempContent.h"

namespace {

TEST(WebGLNativeInputField, KeepsTheDialogSettingsBesideAPlainTextField) {
  engine::Application app;
  testing_support::TempContent content;
  // The dialog type is given by its enumerator's name. The two button captions are left out, so
  // "OK" and "Cancel" below come from the class itself.
  content.Write("Prefabs/AddressField.json", R"({ "type": "ObjectTemplate", "root": {
    "name": "Address", "components": [ { "type": "WebGLNativeInputField", "fields": {
      "text": "me@example.com", "m_DialogTitle": "Почта", "m_DialogType": "PromptPopup" } } ] } })");
  const auto templ = engine::resources::Load<engine::ObjectTemplate>("Prefabs/AddressField");
  auto& field = *engine::Instantiate(templ->root()).GetComponent<WebGLNativeInputField>();
  EXPECT_EQ(field.text, "me@example.com");
  EXPECT_EQ(field.m_DialogTitle, "Почта");
  EXPECT_EQ(field.m_DialogType, WebGLNativeInputField::EDialogType::PromptPopup);
  EXPECT_EQ(field.m_DialogOkBtn, "OK");
  EXPECT_EQ(field.m_DialogCancelBtn, "Cancel");

  field.SetText("other@example.com");
  EXPECT_EQ(field.text, "other@example.com");
  // A field built in code starts as OverlayHtml, which shows that PromptPopup above was read from
  // the file.
  EXPECT_EQ(WebGLNativeInputField().m_DialogType, WebGLNativeInputField::EDialogType::OverlayHtml);
}

}  // namespace
