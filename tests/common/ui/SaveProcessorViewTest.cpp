/*
 * Shows game objects in an inspector made of view templates and reads the values back into other
 * objects. Show builds a tree of member views under the inspector; tests change the text of an
 * input field found by member name, and ReadInto converts what the views hold. Reading into a new
 * object proves that the values came through the views and not from the original.
 */
#include "common/ui/SaveProcessorView.h"

#include <gtest/gtest.h>

#include "common/ui/CollectionView.h"
#include "common/ui/ComplexMemberUiView.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "tests/engine/ui/UiScene.h"
#include "tests/support/SerialFixtures.h"

using namespace serial_fixtures;
using com::veltorn::common::ui::serialization::ComplexMemberUiView;
using com::veltorn::common::ui::serialization::SaveProcessorView;

namespace {

// An inspector built from the game's view templates.
struct Inspector {
  engine::testing::UiScene scene;
  SaveProcessorView* view = nullptr;

  Inspector() {
    // Set before the loads below, which take their template paths relative to the content.
    engine::resources::SetContentDirectory(VORN_SOURCE_DIR "/content/resources");
    view = &engine::CreateObject("Inspector", &scene.canvasObject->transform()).AddComponent<SaveProcessorView>();
    // Both templates must be in place before Show, which builds the member views from them.
    view->BasicMemberUiView = engine::resources::Load<engine::ObjectTemplate>("Prefabs/MemberViews/BasicMemberUiView");
    view->ComplexMemberUiView = engine::resources::Load<engine::ObjectTemplate>("Prefabs/MemberViews/ComplexMemberUiView");
  }
  engine::InputField* Input(const std::string& member) const {
    // The true argument takes in inactive objects as well: a named root starts folded, so its
    // fields may be hidden when a test looks for them.
    for (auto* input : view->gameObject().GetComponentsInChildren<engine::InputField>(true))
      if (input->gameObject().name == member) return input;
    return nullptr;
  }
  ComplexMemberUiView& Root() const { return dynamic_cast<ComplexMemberUiView&>(*view->Root()); }
};

TEST(SaveProcessorView, ShowsAnObjectAndReadsItBack) {
  Inspector inspector;
  Hero hero;
  hero.level = 3;
  hero.title = "Red";
  auto bow = std::make_shared<Bow>();
  bow->arrows = 5;
  hero.weapon = bow;
  inspector.view->Show(hero);
  ASSERT_NE(inspector.Input("level"), nullptr);
  EXPECT_EQ(inspector.Input("level")->text, "3");
  EXPECT_EQ(inspector.Input("title")->text, "Red");

  Hero back;
  inspector.view->ReadInto(back);
  EXPECT_EQ(back.level, 3);
  EXPECT_EQ(back.title, "Red");
  // Guards the static_cast below, and shows that the concrete weapon type survived the round trip
  // through a base pointer.
  ASSERT_NE(dynamic_cast<Bow*>(back.weapon.get()), nullptr);
  EXPECT_EQ(static_cast<Bow&>(*back.weapon).arrows, 5);

  inspector.Input("level")->SetText("12");
  Hero edited;
  inspector.view->ReadInto(edited);
  EXPECT_EQ(edited.level, 12);
}

TEST(SaveProcessorView, CollectionsShowOneItemEachAndReadBackInOrder) {
  Inspector inspector;
  Armory armory;
  armory.numbers = {4, 5, 6};
  armory.weapons = {std::make_shared<Sword>(), std::make_shared<Bow>()};
  armory.points = {{1, 2}};
  inspector.view->Show(armory);
  Armory back;
  inspector.view->ReadInto(back);
  EXPECT_EQ(back.numbers, armory.numbers);
  ASSERT_EQ(back.weapons.size(), 2u);
  // A Bow in the second slot shows that both the order and the concrete type were kept.
  EXPECT_NE(dynamic_cast<Bow*>(back.weapons[1].get()), nullptr);
  ASSERT_EQ(back.points.size(), 1u);
  EXPECT_EQ(back.points[0].y, 2);
}

TEST(SaveProcessorView, AValueThatDoesNotConvertFailsTheReadAndTheNextReadWorks) {
  Inspector inspector;
  Hero hero;
  inspector.view->Show(hero);
  // Empty text is no integer, so the read has to fail; the same view and target are then used
  // again to show that the failure left nothing stuck.
  inspector.Input("level")->SetText("");
  Hero back;
  EXPECT_ANY_THROW(inspector.view->ReadInto(back));
  inspector.Input("level")->SetText("8");
  inspector.view->ReadInto(back);
  EXPECT_EQ(back.level, 8);
}

TEST(SaveProcessorView, ANodeWithoutANameIsAlwaysOpenAndClearingItsTypeRemovesItsViews) {
  Inspector inspector;
  Armory armory;
  inspector.view->Show(armory);
  ComplexMemberUiView& root = inspector.Root();
  EXPECT_FALSE(root.FoldoutState().State()) << "a named node starts closed";
  ASSERT_EQ(root.Members().size(), 3u);
  auto& points = dynamic_cast<ComplexMemberUiView&>(*root.Members()[2]);
  EXPECT_TRUE(points.FoldoutState().State()) << "its outer name is omitted: nothing to fold";
  EXPECT_FALSE(points._clickableArea->gameObject().activeSelf());
  // Clearing the type drops the member views, so points must not be touched after this.
  root.SetCurrentTypeWrapper(nullptr);
  EXPECT_TRUE(root.Members().empty());
}

}  // namespace
