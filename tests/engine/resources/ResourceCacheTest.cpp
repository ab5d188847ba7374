/*
 * Loads assets, text and raw files from a temporary content folder and checks what the cache hands
 * out. Each test writes its files first and then calls Load or LoadAll, which take a path relative
 * to that folder. Within one application and folder, a path gives one shared instance, also when
 * another asset names it in a field. Failures arrive as LoadError, with a message that leads from
 * the file through the field to the cause, and are not remembered.
 */
#include "engine/resources/ResourceCache.h"

#include <gtest/gtest.h>

#include "engine/meta/Registry.h"
#include "engine/resources/Resources.h"
#include "tests/support/ResourceTestTypes.h"
#include "tests/support/TempContent.h"

using engine::meta::LoadError;
using engine::resources::Load;
using engine::resources::LoadAll;
using testing_support::ResFancyTuning;
using testing_support::ResKind;
using testing_support::ResOther;
using testing_support::ResTuning;

namespace {

// The application is new for each test, so assets cached by one test cannot answer the loads of
// the next.
struct Assets : testing::Test {
  engine::Application app;
  testing_support::TempContent content;
};

// Turns the error into its text so that a test can compare it. Only LoadError is caught; another
// exception escapes and fails the test.
std::string LoadErrorOf(const std::function<void()>& load) {
  try {
    load();
  } catch (const LoadError& e) {
    return e.what();
  }
  return "(no error)";
}

TEST_F(Assets, FillsRegisteredFieldsFromTheFile) {
  content.Write("Settings.json", R"({"type": "ResTuning", "fields": {
      "count": 3, "speed": 2.5, "label": "Погоня", "kind": "Fancy", "steps": [1, 2]}})");
  const auto tuning = Load<ResTuning>("Settings");
  EXPECT_EQ(tuning->count, 3);
  EXPECT_FLOAT_EQ(tuning->speed, 2.5f);
  EXPECT_EQ(tuning->label, "Погоня");
  EXPECT_EQ(tuning->kind, ResKind::Fancy);
  EXPECT_EQ(tuning->steps, (std::vector<int>{1, 2}));
  // A field that the file leaves out keeps its default, here a null reference.
  EXPECT_EQ(tuning->next, nullptr);
}

TEST_F(Assets, OneInstancePerPathAndFreshPerApplication) {
  content.Write("Settings.json", R"({"type": "ResTuning"})");
  const auto first = Load<ResTuning>("Settings");
  EXPECT_EQ(first, Load<ResTuning>("Settings"));
  // Changes the shared instance in memory only. A count of 9 further down would mean that the
  // second application had been given the first one's asset.
  first->count = 9;
  engine::Application second;
  EXPECT_EQ(Load<ResTuning>("Settings")->count, 0) << "another application reads the file again";
}

// Repeated loads are answered from what was handed out before: still per type and per folder.
TEST_F(Assets, ALoadAgainChecksTheWantedTypeAndTheContentFolder) {
  content.Write("Settings.json", R"({"type": "ResTuning", "fields": {"count": 1}})");
  const auto first = Load<ResTuning>("Settings");
  // The path is already cached at this point, so the type has to be checked on a cached answer as
  // well as on a fresh read.
  EXPECT_THROW(Load<ResOther>("Settings"), LoadError);
  {
    // Takes over as the content folder for the length of this block. The same path then means a
    // different file, so an answer from the first folder would give 1 instead of 2.
    testing_support::TempContent other;
    other.Write("Settings.json", R"({"type": "ResTuning", "fields": {"count": 2}})");
    EXPECT_EQ(Load<ResTuning>("Settings")->count, 2);
  }
  // With the inner folder gone, the path leads to the first one again, and the instance cached for
  // it is still there.
  EXPECT_EQ(Load<ResTuning>("Settings"), first);
}

TEST_F(Assets, LoadsADerivedAssetThroughItsBase) {
  content.Write("Fancy.json",
                R"({"type": "ResFancyTuning", "fields": {"count": 4, "extra": true}})");
  const auto base = Load<ResTuning>("Fancy");
  EXPECT_EQ(base->count, 4);
  const auto fancy = Load<ResFancyTuning>("Fancy");
  EXPECT_TRUE(fancy->extra);
  // Both loads give one object, seen through two types. The cast to the base lets the two pointers
  // be compared.
  EXPECT_EQ(static_cast<ResTuning*>(fancy.get()), base.get());
}

TEST_F(Assets, SharesAssetsThatOthersNameByPath) {
  content.Write("A.json", R"({"type": "ResTuning", "fields": {"next": "Shared/C"}})");
  content.Write("B.json", R"({"type": "ResTuning", "fields": {"next": "Shared/C"}})");
  content.Write("Shared/C.json", R"({"type": "ResFancyTuning", "fields": {"count": 5}})");
  const auto a = Load<ResTuning>("A");
  ASSERT_NE(a->next, nullptr);
  EXPECT_EQ(a->next->count, 5);
  // A and B are separate assets that name the same path, so their fields must share one C instead
  // of holding a copy each.
  EXPECT_EQ(a->next, Load<ResTuning>("B")->next);
}

TEST_F(Assets, LoadAllKeepsByteOrderOfNamesAndOnlyTheWantedType) {
  for (const char* name : {"b", "B", "a10", "a2", "a b", "a-b"})
    content.Write(std::string("New/Upgrades/") + name + ".json",
                  std::string(R"({"type": "ResTuning", "fields": {"label": ")") + name + "\"}}");
  content.Write("New/Upgrades/other.json", R"({"type": "ResOther"})");
  content.Write("New/Upgrades/fancy.json",
                R"({"type": "ResFancyTuning", "fields": {"label": "fancy"}})");
  // Lies in the folder as valid JSON but has no "type", so LoadAll must pass over it without an
  // error. The icon below is skipped too, and the file in the subfolder is not searched for.
  content.Write("New/Upgrades/notes.json", R"({"text": "plain JSON read as text"})");
  content.Write("New/Upgrades/icon.svg", "<svg/>");
  content.Write("New/Upgrades/Deeper/z.json", R"({"type": "ResTuning"})");
  std::vector<std::string> labels;
  for (const auto& asset : LoadAll<ResTuning>("New/Upgrades")) labels.push_back(asset->label);
  // Bytes decide, not letters or numbers: "B" (66) comes before "a" (97). After the "a", space
  // (32), "-" (45), "1" (49) and "2" (50) follow in that order, which puts "a10" before "a2". The
  // derived "fancy" counts as the wanted type.
  EXPECT_EQ(labels, (std::vector<std::string>{"B", "a b", "a-b", "a10", "a2", "b", "fancy"}));
  EXPECT_EQ(LoadAll<ResOther>("New/Upgrades").size(), 1u);
  // LoadAll goes through the same cache as Load, so the first entry is the very instance that its
  // path gives.
  EXPECT_EQ(LoadAll<ResTuning>("New/Upgrades")[0], Load<ResTuning>("New/Upgrades/B"));
}

TEST_F(Assets, LoadAllOfAMissingFolderIsEmpty) {
  // A folder that does not exist gives an empty list, whereas Load throws for a missing file.
  EXPECT_TRUE(LoadAll<ResTuning>("Old/Combos").empty());
}

TEST_F(Assets, TextResourcesAreReadWhole) {
  const std::string dialogs = R"({"phrases": [{"text": "Стой!"}]})";
  content.Write("Jsons/dialogs.json", dialogs);
  content.Write("Jsons/readme.txt", "plain");
  // The path has no extension, and both .json and .txt files are found. JSON read as text needs no
  // "type" and comes back character for character.
  EXPECT_EQ(Load<engine::TextAsset>("Jsons/dialogs")->text, dialogs);
  EXPECT_EQ(Load<engine::TextAsset>("Jsons/readme")->text, "plain");
}

TEST_F(Assets, RawFilesResolveInsideTheContentFolder) {
  content.Write("Sprites/hero.svg", "<svg/>");
  // Raw files are asked for with their extension, unlike assets and text. The result gives the
  // path as requested and the file's location on disk.
  const auto raw = Load<engine::RawFile>("Sprites/hero.svg");
  EXPECT_EQ(raw->resourcePath, "Sprites/hero.svg");
  EXPECT_EQ(raw->file, content.dir() / "Sprites/hero.svg");
  EXPECT_EQ(LoadErrorOf([] { Load<engine::RawFile>("Sprites/none.png"); }),
            "Sprites/none.png: file not found");
}

TEST_F(Assets, CyclesAreReportedWithTheirChain) {
  content.Write("A.json", R"({"type": "ResTuning", "fields": {"next": "B"}})");
  content.Write("B.json", R"({"type": "ResTuning", "fields": {"next": "A"}})");
  // Each load on the way adds its own file and field in front, so the message reads from A to B
  // and back to A before the chain itself.
  EXPECT_EQ(LoadErrorOf([] { Load<ResTuning>("A"); }),
            "A.json: field 'next': B.json: field 'next': A.json: assets refer to each other in a "
            "cycle: A.json -> B.json -> A.json");
}

TEST_F(Assets, BrokenFilesNameTheFileAndTheField) {
  struct Case {
    const char* file;
    // Null means that no file is written, which makes the load fail as missing.
    const char* text;
    const char* error;
  };
  // The broken files cover the steps of a load: finding, parsing, choosing the type, then reading
  // fields. In the syntax case, column 23 is the brace that stands where the value of "count"
  // should be. The huge numbers do not fit a double, whose largest value is about 1.8e308, and are
  // reported at their field like other bad values.
  const Case cases[] = {
      {"Missing", nullptr, "Missing.json: file not found"},
      {"Syntax", "{\"type\": \"ResTuning\",\n  \"fields\": {\"count\": }}",
       "Syntax.json: JSON syntax error at line 2, column 23: syntax error"},
      {"NoType", R"({"fields": {}})", "NoType.json: expected an object with a \"type\""},
      {"UnknownType", R"({"type": "Nope"})", "UnknownType.json: unknown type 'Nope'"},
      {"Component", R"({"type": "ResMover"})", "Component.json: 'ResMover' is a component"},
      {"TopKey", R"({"type": "ResTuning", "feilds": {}})", "TopKey.json: unknown key 'feilds'"},
      {"UnknownField", R"({"type": "ResTuning", "fields": {"cuont": 1}})",
       "UnknownField.json: unknown field 'cuont' of ResTuning"},
      {"WrongKind", R"({"type": "ResTuning", "fields": {"speed": "fast"}})",
       "WrongKind.json: field 'speed': expected a number"},
      {"NotWhole", R"({"type": "ResTuning", "fields": {"count": 1.5}})",
       "NotWhole.json: field 'count': expected a whole number"},
      {"BadEnum", R"({"type": "ResTuning", "fields": {"kind": "Odd"}})",
       "BadEnum.json: field 'kind': unknown value \"Odd\" of ResKind"},
      {"BadItem", R"({"type": "ResTuning", "fields": {"steps": [1, "two"]}})",
       "BadItem.json: field 'steps': [1]: expected a number"},
      {"HugeNumber", R"({"type": "ResTuning", "fields": {"speed": 11e308}})",
       "HugeNumber.json: field 'speed': number overflow parsing '11e308' (at fields.speed)"},
      {"HugeItem", R"({"type": "ResTuning", "fields": {"steps": [1, -2e400]}})",
       "HugeItem.json: field 'steps': [1]: number overflow parsing '-2e400' (at fields.steps[1])"},
      {"MissingAsset", R"({"type": "ResTuning", "fields": {"next": "Gone"}})",
       "MissingAsset.json: field 'next': Gone.json: file not found"},
      {"WrongAsset", R"({"type": "ResTuning", "fields": {"next": "Other"}})",
       "WrongAsset.json: field 'next': Other.json: expected ResTuning, found ResOther"},
      {"EscapingPath", R"({"type": "ResTuning", "fields": {"next": "../Secret"}})",
       "EscapingPath.json: field 'next': resource path \"../Secret\" must stay inside the "
       "content folder"},
  };
  // Exists so that one case can name an asset that loads but has the wrong type.
  content.Write("Other.json", R"({"type": "ResOther"})");
  for (const Case& c : cases) {
    // Each case has a file name of its own, so none depends on what an earlier one left in the
    // folder.
    if (c.text) content.Write(std::string(c.file) + ".json", c.text);
    const std::string error = LoadErrorOf([&] { Load<ResTuning>(c.file); });
    EXPECT_EQ(error.substr(0, std::string(c.error).size()), c.error) << c.file;
  }
}

TEST_F(Assets, AFailedLoadIsNotCachedAndCanBeRetried) {
  content.Write("Settings.json", R"({"type": "ResTuning", "fields": {"count": "x"}})");
  EXPECT_THROW(Load<ResTuning>("Settings"), LoadError);
  // Repairs the file under the same path. The second load can see this only because the failed one
  // stored nothing.
  content.Write("Settings.json", R"({"type": "ResTuning", "fields": {"count": 2}})");
  EXPECT_EQ(Load<ResTuning>("Settings")->count, 2);
}

}  // namespace
