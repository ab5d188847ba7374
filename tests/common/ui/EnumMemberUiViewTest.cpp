/*
 * Checks that an enum view given a number without a matching name adds that number to its dropdown
 * as a further option and reads the same text back.
 */
#include "common/ui/EnumMemberUiView.h"

#include <gtest/gtest.h>

#include "engine/ui/Dropdown.h"
#include "tests/engine/ui/UiScene.h"
#include "tests/support/SerialFixtures.h"

namespace {

using com::veltorn::common::ui::serialization::EnumMemberUiView;

TEST(EnumMemberUiView, AValueWithoutANameIsShownAndReadBackAsItsNumber) {
  engine::testing::UiScene scene;
  engine::GameObject& object = engine::CreateObject("mood", &scene.canvasObject->transform());
  auto& view = object.AddComponent<EnumMemberUiView>();
  auto& dropdown = object.AddComponent<engine::Dropdown>();
  view._dropdown = &dropdown;
  view.Init("mood", engine::meta::Describe<serial_fixtures::Mood>());
  view.SetValue("Angry");
  EXPECT_EQ(view.GetValue(), "Angry");
  view.SetValue("7");
  EXPECT_EQ(view.GetValue(), "7") << "not the first option";
  // Stops the test before options[2] is read if the extra option was not added.
  ASSERT_EQ(dropdown.options.size(), 3u);
  EXPECT_EQ(dropdown.options[2].text, "7");
}

}  // namespace
