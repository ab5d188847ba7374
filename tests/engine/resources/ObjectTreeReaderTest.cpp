/*
 * Tests how JSON object trees become ObjectTemplate assets and how Instantiate copies them into
 * the active scene. Each test writes its files through TempContent and then calls Load, which also
 * resolves the ids, child paths and other assets the fields name. The tests then check the dormant
 * template, the live copy, or the text of the LoadError. An Application exists throughout, as it
 * holds the scenes the objects live in.
 */
#include "engine/resources/ObjectTreeReader.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/core/internal/GameObjectAccess.h"
#include "engine/meta/Registry.h"
#include "engine/resources/LoadChecks.h"
#include "engine/resources/Resources.h"
#include "tests/support/ResourceTestTypes.h"
#include "tests/support/TempContent.h"

using engine::ObjectTemplate;
using engine::meta::LoadError;
using engine::resources::Load;
using testing_support::ResMover;
using testing_support::ResTuning;

namespace {

// Rejects movers whose speed is negative, as a module's load-time check would.
const bool kSpeedChecked = engine::resources::AddLoadCheck<ResMover>([](ResMover& mover) {
  // The message names only the rule. The loader puts the file, object and component in front of
  // it, as the last case of the broken templates expects.
  if (mover.speed < 0) throw LoadError("speed must not be negative");
});

// Members are destroyed in reverse order, so app outlives content.
struct Templates : testing::Test {
  engine::Application app;
  testing_support::TempContent content;
};

// The component lead names the ids cone and tail before the text defines them, and tail names lead
// in return. The pattern so covers references forward, backward and in a circle. Its tuning field
// names another asset, so a test has to write Tuning.json before loading it.
constexpr const char* kPattern = R"({"type": "ObjectTemplate", "root": {
  "name": "Pattern", "tag": "Obstacle", "position": [1, 2, 3], "rotation": 90, "scale": [2, 2],
  "components": [{"type": "ResMover", "id": "lead",
                  "fields": {"speed": 4, "partner": "tail", "target": "cone", "tuning": "Tuning"}}],
  "children": [
    {"name": "Cone", "id": "cone", "active": false},
    {"name": "Tail", "components": [{"type": "ResMover", "id": "tail", "enabled": false,
                                      "fields": {"partner": "lead"}}]}
  ]}})";

TEST_F(Templates, ParsesTheTreeOnceAndKeepsItDormant) {
  content.Write("Tuning.json", R"({"type": "ResTuning", "fields": {"count": 8}})");
  content.Write("Prefabs/Pattern.json", kPattern);
  const auto templ = Load<ObjectTemplate>("Prefabs/Pattern");
  // A second Load of the same path gives the same template, not another parse of the file.
  EXPECT_EQ(templ, Load<ObjectTemplate>("Prefabs/Pattern"));
  EXPECT_EQ(templ->path(), "Prefabs/Pattern");
  engine::GameObject& root = templ->root();
  EXPECT_EQ(root.tag, "Obstacle");
  EXPECT_EQ(root.transform().localPosition(), (engine::Vec3{1, 2, 3}));
  EXPECT_FLOAT_EQ(root.transform().localRotation(), 90);
  // The file gives only two numbers for the scale, and the missing z reads as 0.
  EXPECT_EQ(root.transform().localScale(), (engine::Vec3{2, 2, 0}));
  EXPECT_FALSE(engine::internal::GameObjectAccess::IsAwake(root));
  EXPECT_EQ(engine::FindObject("Pattern"), nullptr) << "templates stay out of the loaded scenes";
  auto* lead = root.GetComponent<ResMover>();
  EXPECT_EQ(lead->speedAtCreate, -1) << "no creation step inside a template";
  EXPECT_EQ(lead->tuning->count, 8);
  // The target field refers to an object and partner to a component, so their ids are resolved to
  // different things.
  EXPECT_EQ(lead->target.Get(), &root.transform().Find("Cone")->gameObject());
  EXPECT_FALSE(lead->target->activeSelf());
  auto* tail = root.transform().Find("Tail")->gameObject().GetComponent<ResMover>();
  EXPECT_EQ(lead->partner.Get(), tail) << "forward reference by component id";
  EXPECT_EQ(tail->partner.Get(), lead);
  EXPECT_FALSE(tail->enabled());
}

TEST_F(Templates, InstantiateCopiesIntoTheActiveSceneWithReferencesInTheCopy) {
  // No fields are given, as this test compares only which tuning asset is used and not what it
  // holds.
  content.Write("Tuning.json", R"({"type": "ResTuning"})");
  content.Write("Prefabs/Pattern.json", kPattern);
  const auto templ = Load<ObjectTemplate>("Prefabs/Pattern");
  engine::GameObject& copy = engine::Instantiate(templ->root());
  EXPECT_EQ(&copy.scene(), &app.scenes().active());
  EXPECT_EQ(engine::FindObject("Pattern"), &copy);
  auto* lead = copy.GetComponent<ResMover>();
  EXPECT_EQ(lead->speedAtCreate, 4) << "fields are in place before the creation step";
  // A reference within the tree must lead to the copy's own Tail. If it still pointed into the
  // template, the parent would be the template's root.
  EXPECT_EQ(lead->partner->gameObject().transform().parent(), &copy.transform());
  // An asset is shared by the template and its copies, unlike the objects and components of the
  // tree.
  EXPECT_EQ(lead->tuning, templ->root().GetComponent<ResMover>()->tuning);
  // One frame updates the copy only; the template's component stays at 0 updates.
  app.RunFrame();
  EXPECT_EQ(lead->updates, 1);
  EXPECT_EQ(templ->root().GetComponent<ResMover>()->updates, 0);
}

TEST_F(Templates, ATemplateMayHoldInstancesOfOthersAndNameThemInFields) {
  content.Write("Prefabs/Coin.json", R"({"type": "ObjectTemplate", "root": {"name": "Coin",
      "components": [{"type": "ResMover", "fields": {"speed": 1}}]}})");
  content.Write("Prefabs/Row.json", R"({"type": "ObjectTemplate", "root": {"name": "Row",
      "components": [{"type": "ResMover", "fields": {"spawn": "Prefabs/Coin", "target": "second"}}],
      "children": [
        {"template": "Prefabs/Coin", "position": [1, 0]},
        {"template": "Prefabs/Coin", "id": "second", "name": "Coin 2", "position": [2, 0],
         "overrides": [{"type": "ResMover", "fields": {"speed": 3}}]}
      ]}})");
  // Nothing has loaded Coin yet: loading Row has to bring it in, both for the two children and for
  // the spawn field.
  engine::GameObject& row = Load<ObjectTemplate>("Prefabs/Row")->root();
  ASSERT_EQ(row.transform().childCount(), 2);
  engine::GameObject& second = row.transform().GetChild(1)->gameObject();
  EXPECT_EQ(second.name, "Coin 2");
  // The override belongs to this one instance. The other child still has the speed of 1 from
  // Coin.json.
  EXPECT_EQ(second.GetComponent<ResMover>()->speed, 3);
  EXPECT_EQ(row.transform().GetChild(0)->gameObject().GetComponent<ResMover>()->speed, 1);
  // The id "second" is given in Row.json, where the instance is placed, and stands for the root of
  // that instance.
  EXPECT_EQ(row.GetComponent<ResMover>()->target.Get(), &second);
  // The same path that makes an instance among the children gives the shared template itself in a
  // field.
  EXPECT_EQ(row.GetComponent<ResMover>()->spawn, Load<ObjectTemplate>("Prefabs/Coin"));
}

TEST_F(Templates, AFieldMayPointInsideAnInstanceByItsIdAndAPathOfChildren) {
  // Lid lies two levels below the root, so the longer path used in Yard.json has to walk through
  // Body.
  content.Write("Prefabs/Cart.json", R"({"type": "ObjectTemplate", "root": {"name": "Cart",
      "children": [{"name": "Body", "children": [
        {"name": "Lid", "components": [{"type": "ResMover", "fields": {"speed": 2}}]}]}]}})");
  content.Write("Prefabs/Yard.json", R"({"type": "ObjectTemplate", "root": {"name": "Yard",
      "components": [{"type": "ResMover", "fields": {"target": "cart/Body", "partner": "cart/Body/Lid"}}],
      "children": [{"template": "Prefabs/Cart", "id": "cart"}]}})");
  engine::GameObject& yard = Load<ObjectTemplate>("Prefabs/Yard")->root();
  // Find goes by names, so it starts with "Cart", while the paths in the fields start with the id
  // "cart" and go on with the names of children.
  engine::Transform& body = *yard.transform().Find("Cart/Body");
  EXPECT_EQ(yard.GetComponent<ResMover>()->target.Get(), &body.gameObject());
  EXPECT_EQ(yard.GetComponent<ResMover>()->partner.Get(),
            body.Find("Lid")->gameObject().GetComponent<ResMover>());
}

TEST_F(Templates, AnOverrideMayShowOrHideAnObjectInsideTheCopy) {
  content.Write("Prefabs/Panel.json", R"({"type": "ObjectTemplate", "root": {"name": "Panel",
      "children": [{"name": "Menu", "active": false,
                    "components": [{"type": "ResMover", "fields": {"speed": 1}}]},
                   {"name": "Hud"}]}})");
  // The entry for Menu sets the active flag and a component field together. The entry for Hud has
  // no type, so an override may change the object alone.
  content.Write("Prefabs/Screen.json", R"({"type": "ObjectTemplate", "root": {"name": "Screen",
      "children": [{"template": "Prefabs/Panel", "overrides": [
        {"path": "Menu", "active": true, "type": "ResMover", "fields": {"speed": 5}},
        {"path": "Hud", "active": false}]}]}})");
  engine::GameObject& panel =
      Load<ObjectTemplate>("Prefabs/Screen")->root().transform().GetChild(0)->gameObject();
  engine::GameObject& menu = panel.transform().Find("Menu")->gameObject();
  // Menu is inactive and Hud active in Panel.json, so both flags differ from what the template
  // alone would give.
  EXPECT_TRUE(menu.activeSelf());
  EXPECT_EQ(menu.GetComponent<ResMover>()->speed, 5);
  EXPECT_FALSE(panel.transform().Find("Hud")->gameObject().activeSelf());
}

TEST_F(Templates, BrokenTemplatesNameTheFileObjectAndField) {
  struct Case {
    const char* root;
    const char* error;
  };
  // Similar mistakes must stay apart: "ghost" is no known id, "b" is an object without the
  // component wanted, and "a/B" starts from a known id but finds no child. The cycle is the
  // shortest possible, as Prefabs/Broken is the file that each case is written to.
  const Case cases[] = {
      {R"({"components": []})", "object without a \"name\""},
      {R"({"name": "A", "colour": 1})", "object \"A\": unknown key 'colour'"},
      {R"({"name": "A", "position": "left"})",
       "object \"A\": key 'position': expected an array of numbers"},
      {R"({"name": "A", "children": [{"name": "B", "components": [{"type": "Nope"}]}]})",
       "object \"A/B\": unknown component type 'Nope'"},
      {R"({"name": "A", "components": [{"type": "ResTuning"}]})",
       "object \"A\": unknown component type 'ResTuning'"},
      {R"({"name": "A", "components": [{"type": "ResMover", "fields": {"sped": 1}}]})",
       "object \"A\" component ResMover: unknown field 'sped' of ResMover"},
      {R"({"name": "A", "components": [{"type": "ResMover", "fields": {"speed": "fast"}}]})",
       "object \"A\" component ResMover: field 'speed': expected a number"},
      {R"({"name": "A", "components": [{"type": "ResMover", "fields": {"target": "ghost"}}]})",
       "object \"A\" component ResMover: field 'target': dangling reference \"ghost\""},
      {R"({"name": "A", "id": "a", "components": [{"type": "ResMover", "fields": {"partner": "b"}}],
          "children": [{"name": "B", "id": "b"}]})",
       "object \"A\" component ResMover: field 'partner': object \"b\" has no component ResMover"},
      {R"({"name": "A", "id": "a", "components": [{"type": "ResMover", "fields": {"target": "a/B"}}]})",
       "object \"A\" component ResMover: field 'target': reference \"a/B\" names no child"},
      {R"({"name": "A", "id": "x", "children": [{"name": "B", "id": "x"}]})",
       "object \"A/B\": id \"x\" is used twice"},
      {R"({"name": "A", "components": [{"type": "ResMover", "fields": {"tuning": "Gone"}}]})",
       "object \"A\" component ResMover: field 'tuning': Gone.json: file not found"},
      {R"({"template": "Prefabs/Gone"})",
       "instance of \"Prefabs/Gone\": Prefabs/Gone.json: file not found"},
      {R"({"template": "Prefabs/Broken"})",
       "instance of \"Prefabs/Broken\": Prefabs/Broken.json: "
       "assets refer to each other in a cycle"},
      {R"({"template": "Prefabs/Coin", "overrides": [{"path": "Lid", "type": "ResMover"}]})",
       "object \"Coin\": override path \"Lid\" names no child"},
      {R"({"name": "A", "components": [{"type": "ResMover", "fields": {"speed": -1}}]})",
       "object \"A\" component ResMover: speed must not be negative"},
  };
  // Coin has no child, which the case with the override path "Lid" relies on.
  content.Write("Prefabs/Coin.json", R"({"type": "ObjectTemplate", "root": {"name": "Coin"}})");
  for (const Case& c : cases) {
    // The same file is rewritten for each case, so a failed load must not be remembered, or later
    // cases would get the first one's error.
    content.Write("Prefabs/Broken.json",
                  std::string(R"({"type": "ObjectTemplate", "root": )") + c.root + "}");
    // Loading Coin here, before anything breaks, puts its own object into the count already on the
    // first pass.
    const size_t objectsBefore =
        Load<ObjectTemplate>("Prefabs/Coin")->root().scene().objects().size();
    // Stays in place if the load wrongly succeeds, so the comparison below fails with readable
    // text.
    std::string error = "(no error)";
    try {
      Load<ObjectTemplate>("Prefabs/Broken");
    } catch (const LoadError& e) {
      error = e.what();
    }
    const std::string expected = std::string("Prefabs/Broken.json: ") + c.error;
    // Only the start of the message is compared, so more detail may follow it.
    EXPECT_EQ(error.substr(0, expected.size()), expected) << c.root;
    EXPECT_EQ(Load<ObjectTemplate>("Prefabs/Coin")->root().scene().objects().size(), objectsBefore)
        << "a failed template leaves nothing behind: " << c.root;
  }
}

}  // namespace
