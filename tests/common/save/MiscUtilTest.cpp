/*
 * Checks saving state to files and loading it back, loading configuration, copying one object onto
 * another, and two small helpers for colours and random floats. The file tests share a fixture
 * that gives each test a folder of its own, while the copying and helper tests work in memory.
 * State and configuration treat a missing file differently: loading state reports that there was
 * nothing, loading configuration throws. Copying follows the object's members, matches list items
 * by id when the destination already has some, and refuses a source that contains itself.
 */
#include "common/save/MiscUtil.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>

#include "common/serialization/SerializeExceptions.h"
#include "tests/support/SerialFixtures.h"

using namespace serial_fixtures;
using com::veltorn::common::save::MiscUtil;
using com::veltorn::common::serialization::SerializeError;

namespace {

class MiscUtilTest : public testing::Test {
 protected:
  void SetUp() override {
    // The process id and test name keep tests that run at the same time, in one process or
    // several, out of each other's files.
    _dir = std::filesystem::temp_directory_path() /
           ("vorn-miscutil-" + std::to_string(::getpid()) + "-" +
            testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an earlier run with the same process id may have left. The folder is not created
    // here, so SaveState has to create it, while WriteFile does so for itself.
    std::filesystem::remove_all(_dir);
  }
  void TearDown() override { std::filesystem::remove_all(_dir); }
  std::string Folder() const { return (_dir / "state").string(); }
  void WriteFile(const std::string& name, const std::string& text) {
    std::filesystem::create_directories(Folder());
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the test reads it.
    std::ofstream(Folder() + "/" + name) << text;
  }

  std::filesystem::path _dir;
};

TEST_F(MiscUtilTest, SavesStateLoadsItBackAndDeletesIt) {
  Hero hero;
  hero.level = 7;
  hero.title = "Gold";
  MiscUtil::SaveState(hero, Folder(), "hero.xml", false);
  EXPECT_TRUE(MiscUtil::StateIsSaved(Folder(), "hero.xml"));
  std::ifstream in(Folder() + "/hero.xml");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}),
            "<Hero title=\"Gold\">\n  <level>7</level>\n</Hero>\n");

  Hero into;
  // This overload fills the caller's object and reports success as a bool; the one below makes the
  // object itself and returns null when there is nothing to load.
  ASSERT_TRUE(MiscUtil::TryLoadSavedState(into, Folder(), "hero.xml", false));
  EXPECT_EQ(into.level, 7);
  auto fresh = MiscUtil::TryLoadSavedState<Hero>(Folder(), "hero.xml", false);
  ASSERT_TRUE(fresh);
  EXPECT_EQ(fresh->title, "Gold");

  WriteFile("other.txt", "kept");
  MiscUtil::DeleteSavedState(Folder(), "hero.xml");
  EXPECT_FALSE(MiscUtil::StateIsSaved(Folder(), "hero.xml"));
  EXPECT_TRUE(std::filesystem::exists(Folder() + "/other.txt")) << "the folder's other files stay";
}

TEST_F(MiscUtilTest, AMissingOrEmptyStateFileLoadsNothing) {
  Hero hero;
  hero.level = 2;
  EXPECT_FALSE(MiscUtil::TryLoadSavedState(hero, Folder(), "none.xml", false));
  WriteFile("empty.xml", "");
  EXPECT_FALSE(MiscUtil::TryLoadSavedState(hero, Folder(), "empty.xml", false));
  // An empty file counts as no saved state, just like a missing one, and leaves the caller's
  // object as it was: level stays 2.
  EXPECT_EQ(MiscUtil::TryLoadSavedState<Hero>(Folder(), "empty.xml", false), nullptr);
  EXPECT_EQ(hero.level, 2);
}

TEST_F(MiscUtilTest, SavableOnlyStateTouchesOnlySavableMembers) {
  MiscUtil::SaveState(Savables{1, 2}, Folder(), "s.xml", true);
  // Start values differ from the saved 1 and 2, so an untouched member can be told from a loaded
  // one: kept goes from 10 to 1, skipped stays 20.
  Savables back{10, 20};
  MiscUtil::TryLoadSavedState(back, Folder(), "s.xml", true);
  EXPECT_EQ(back.kept, 1);
  EXPECT_EQ(back.skipped, 20);
}

TEST_F(MiscUtilTest, LoadsConfigurationAndRefusesAMissingFile) {
  WriteFile("config.xml", "<Hero title='Cfg'><level>4</level></Hero>");
  auto hero = MiscUtil::LoadConfig<Hero>(Folder() + "/config.xml", false);
  ASSERT_TRUE(hero);
  EXPECT_EQ(hero->level, 4);
  Hero into;
  // Filling an existing object returns its own address, which leaves null free to mean that the
  // file was blank.
  EXPECT_EQ(MiscUtil::LoadConfig(into, Folder() + "/config.xml", false), &into);
  EXPECT_EQ(into.title, "Cfg");
  WriteFile("blank.xml", "");
  EXPECT_EQ(MiscUtil::LoadConfig<Hero>(Folder() + "/blank.xml", false), nullptr);
  EXPECT_THROW(MiscUtil::LoadConfig<Hero>(Folder() + "/missing.xml", false), std::runtime_error);
}

TEST_F(MiscUtilTest, ADocumentCannotNameAFileToRead) {
  // An external entity would read a local file into the value if the parser expanded it.
  WriteFile("secret.txt", "SECRET");
  WriteFile("evil.xml", "<!DOCTYPE Hero [<!ENTITY s SYSTEM \"" + Folder() +
                            "/secret.txt\">]><Hero title='&s;'><level>1</level></Hero>");
  // Two outcomes pass: an exception, or a loaded hero whose title lacks the file's text.
  try {
    auto hero = MiscUtil::LoadConfig<Hero>(Folder() + "/evil.xml", false);
    ASSERT_TRUE(hero);
    EXPECT_EQ(hero->title.find("SECRET"), std::string::npos);
  } catch (const std::exception&) {
    SUCCEED() << "refusing the document is fine too";
  }
}

TEST(MiscUtil, MapObjectCopiesMarkedMembersAndMatchesListItemsById) {
  Board source;
  source.rows = {{1, 10}, {2, 20}, {3, 30}};
  source.shared = {std::make_shared<Tagged>(Tagged{5, 50})};

  Board empty;
  MiscUtil::MapObject(source, empty, false, false);
  ASSERT_EQ(empty.rows.size(), 3u) << "an empty destination list gets a copy of every item";
  EXPECT_EQ(empty.rows[2].score, 30);
  ASSERT_EQ(empty.shared.size(), 1u);
  // Shared items are copied too, so the destination gets an object of its own and later changes to
  // one side do not reach the other.
  EXPECT_NE(empty.shared[0], source.shared[0]);
  EXPECT_EQ(empty.shared[0]->score, 50);

  Board filled;
  // Id 2 is in both lists and takes score 20; id 9 has no partner and keeps 0; source ids 1 and 3
  // are not added.
  filled.rows = {{2, 0}, {9, 0}};
  MiscUtil::MapObject(source, filled, false, false);
  ASSERT_EQ(filled.rows.size(), 2u) << "items are matched by id, none appended";
  EXPECT_EQ(filled.rows[0].score, 20);
  EXPECT_EQ(filled.rows[1].score, 0);

  Savables only{0, 0};
  MiscUtil::MapObject(Savables{1, 2}, only, false, true);
  EXPECT_EQ(only.kept, 1);
  EXPECT_EQ(only.skipped, 0);
}

TEST(MiscUtil, MapObjectRefusesASourceThatHoldsItselfNamingTheMemberPath) {
  const auto copyError = [](const Group& source) -> std::string {
    Group destination;
    try {
      MiscUtil::MapObject(source, destination, false, false);
    } catch (const SerializeError& e) {
      return e.what();
    }
    return "copied";
  };
  auto group = std::make_shared<Group>();
  group->spare = group;
  EXPECT_EQ(copyError(*group),
            "Group.spare: the object holds itself through its members (a cycle) and cannot be copied");
  auto inner = std::make_shared<Group>();
  group->spare = nullptr;
  // The leaf takes position 0, so the path must show parts[1] for inner and then parts[0] for the
  // way back to group. Spare is reset first, or the earlier cycle would still be there.
  group->parts = {std::make_shared<Leaf>(), inner};
  inner->parts = {group};
  EXPECT_EQ(copyError(*group),
            "Group.parts[1].parts[0]: the object holds itself through its members (a cycle) and "
            "cannot be copied");
  inner->parts.clear();  // the fixture's cycle, broken so that it is freed
  const auto leaf = std::make_shared<Leaf>();
  Group twice;
  twice.parts = {leaf, leaf};
  EXPECT_EQ(copyError(twice), "copied") << "the same object side by side is no cycle";
}

TEST(MiscUtil, SetAlphaAndNextFloat) {
  EXPECT_EQ(MiscUtil::SetAlpha({0.1f, 0.2f, 0.3f, 1}, 0.5f), (engine::Color{0.1f, 0.2f, 0.3f, 0.5f}));
  // A fixed seed makes the hundred draws the same on each run. The range is half open: 2 may come
  // up, 4 may not.
  std::mt19937 random(3);
  for (int i = 0; i < 100; ++i) {
    const float f = MiscUtil::NextFloat(random, 2, 4);
    EXPECT_GE(f, 2);
    EXPECT_LT(f, 4);
  }
}

}  // namespace
