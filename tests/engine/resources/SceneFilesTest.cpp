/*
 * Loads scenes from JSON files written to a temporary content folder, which the fixture installs
 * as the application's scene source. The first test takes a good scene through LoadScene and one
 * frame, then inspects the live objects. The second calls LoadSceneNow directly, because that call
 * throws a LoadError the test can catch and compare. Both tests write their files before they ask
 * for the scene.
 */
#include "engine/resources/SceneFiles.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/meta/Registry.h"
#include "engine/resources/Resources.h"
#include "tests/support/ResourceTestTypes.h"
#include "tests/support/TempContent.h"

using engine::meta::LoadError;
using testing_support::ResMover;

namespace {

struct SceneFiles : testing::Test {
  engine::Application app;
  testing_support::TempContent content;

  // Members are built in declared order, so the application and the folder both exist when the
  // source is installed.
  SceneFiles() { engine::resources::InstallSceneSource(app, content.dir()); }
};

TEST_F(SceneFiles, LoadSceneBuildsTheSceneFromItsFile) {
  // The root's speed of 1 and the Gun child without fields give the scene's override something to
  // change: it must reach the nested Gun by path.
  content.Write("Prefabs/Van.json", R"({"type": "ObjectTemplate", "root": {"name": "Van",
      "components": [{"type": "ResMover", "fields": {"speed": 1}}],
      "children": [{"name": "Gun", "components": [{"type": "ResMover"}]}]}})");
  // Hero comes first but refers to the ids "van" and "gun", which appear later in the file, so
  // references can be resolved only once the later objects are known.
  content.Write("Scenes/2.json", R"({"objects": [
      {"name": "Hero", "tag": "Player", "components": [
        {"type": "ResMover", "fields": {"speed": 7, "target": "van", "partner": "gun"}}]},
      {"template": "Prefabs/Van", "id": "van", "position": [5, 0],
       "overrides": [{"path": "Gun", "type": "ResMover", "fields": {"speed": 2}}]},
      {"name": "Gun holder", "children": [{"name": "Gun", "id": "gun",
        "components": [{"type": "ResMover"}]}]}
    ]})");
  engine::LoadScene(2);
  app.RunFrame();
  ASSERT_EQ(app.scenes().activeBuildIndex(), 2);
  engine::GameObject* hero = engine::FindObject("Hero");
  ASSERT_NE(hero, nullptr);
  auto* mover = hero->GetComponent<ResMover>();
  EXPECT_EQ(mover->speedAtCreate, 7) << "fields are read before the scene wakes";
  EXPECT_EQ(mover->updates, 1);
  engine::GameObject* van = engine::FindObject("Van");
  EXPECT_EQ(mover->target.Get(), van);
  EXPECT_EQ(van->transform().position(), (engine::Vec3{5, 0, 0}));
  EXPECT_EQ(van->transform().Find("Gun")->gameObject().GetComponent<ResMover>()->speedAtCreate, 2);
  // Two objects are called Gun. The reference goes by id, so it must find the one under "Gun
  // holder" and not the child of the van.
  EXPECT_EQ(mover->partner->gameObject().transform().parent()->gameObject().name, "Gun holder");
}

TEST_F(SceneFiles, ABrokenSceneNamesItsFileAndLeavesTheSceneEmpty) {
  std::string deep = R"({"objects": [)";
  // Each round opens an object and a list, two levels. With the two outer levels, 127 rounds reach
  // 256 and the 128th goes over the limit, while the text is still opening.
  for (int i = 0; i < 200; ++i) deep += R"({"name": "a", "children": [)";
  deep += std::string(200, ']') + "]}";
  struct Case {
    const char* text;
    const char* error;
  };
  // The row with a null text has to stay first: it writes nothing, and any earlier row would have
  // left a Scenes/3.json behind.
  const Case cases[] = {
      {nullptr, "Scenes/3.json: file not found"},
      {"{\"objects\": [\n  {\"name\": \"Hero\",}\n]}",
       "Scenes/3.json: JSON syntax error at line 2"},
      {R"({"objects": {}})", "Scenes/3.json: expected an object with an \"objects\" array"},
      {R"({"objects": [], "lights": []})", "Scenes/3.json: unknown key 'lights'"},
      {R"({"objects": [{"name": "Hero", "components": [
           {"type": "ResMover", "fields": {"speed": "fast"}}]}]})",
       "Scenes/3.json: object \"Hero\" component ResMover: field 'speed': expected a number"},
      {R"({"objects": [{"name": "Ok"}, {"name": "Hero", "components": [
           {"type": "ResMover", "fields": {"partner": "nobody"}}]}]})",
       "Scenes/3.json: object \"Hero\" component ResMover: field 'partner': dangling reference "
       "\"nobody\""},
      {R"({"objects": [{"template": "Prefabs/Missing"}]})",
       "Scenes/3.json: instance of \"Prefabs/Missing\": Prefabs/Missing.json: file not found"},
      {deep.c_str(), "Scenes/3.json: lists and objects nest deeper than 256 levels at line 1"},
  };
  for (const Case& c : cases) {
    if (c.text) content.Write("Scenes/3.json", c.text);
    // A load that throws nothing leaves this text in place, which matches no expected error and so
    // fails the row.
    std::string error = "(no error)";
    try {
      app.scenes().LoadSceneNow(3);
    } catch (const LoadError& e) {
      error = e.what();
    }
    // Only the beginning is compared, so a message may go on with further detail after the
    // expected part.
    EXPECT_EQ(error.substr(0, std::string(c.error).size()), c.error);
    // In the dangling reference row the object "Ok" is valid, yet it must not remain either: a
    // failed load leaves no half-built scene.
    EXPECT_TRUE(app.scenes().active().objects().empty()) << c.error;
  }
}

}  // namespace
