#include "engine/platform/PreferenceStore.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "tests/engine/platform/TemporaryFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

TEST(PreferenceStoreTest, KeepsEachTypeAndGivesDefaultsForAbsentKeys) {
  PreferenceStore store;
  store.SetString("saved_email", "игрок@example.com");
  store.SetInt("pending_score", -42);
  store.SetFloat("volume", 0.1f);
  EXPECT_EQ(store.GetString("saved_email"), "игрок@example.com");
  EXPECT_EQ(store.GetInt("pending_score"), -42);
  EXPECT_EQ(store.GetFloat("volume"), 0.1f);
  EXPECT_EQ(store.GetString("absent", "Right"), "Right");
  EXPECT_EQ(store.GetInt("absent", 7), 7);
  EXPECT_EQ(store.GetFloat("absent", 2.5f), 2.5f);
}

TEST(PreferenceStoreTest, AGetterOfAnotherTypeGivesItsDefault) {
  PreferenceStore store;
  store.SetString("text", "12");
  store.SetInt("whole", 12);
  store.SetFloat("real", 12.0f);
  EXPECT_EQ(store.GetInt("text", -1), -1);
  EXPECT_EQ(store.GetFloat("text", -1), -1);
  EXPECT_EQ(store.GetString("whole", "none"), "none");
  EXPECT_EQ(store.GetFloat("whole", -1), -1);
  EXPECT_EQ(store.GetString("real", "none"), "none");
  EXPECT_EQ(store.GetInt("real", -1), -1);
}

TEST(PreferenceStoreTest, ASetterReplacesAValueOfAnotherType) {
  PreferenceStore store;
  store.SetString("Rounds", "three");
  store.SetInt("Rounds", 3);
  EXPECT_EQ(store.GetInt("Rounds"), 3);
  EXPECT_EQ(store.GetString("Rounds", "gone"), "gone");
}

TEST(PreferenceStoreTest, DeletesOneKeyOrAll) {
  PreferenceStore store;
  store.SetInt("a", 1);
  store.SetInt("b", 2);
  store.DeleteKey("a");
  store.DeleteKey("never there");
  EXPECT_FALSE(store.HasKey("a"));
  EXPECT_TRUE(store.HasKey("b"));
  store.DeleteAll();
  EXPECT_FALSE(store.HasKey("b"));
}

TEST(PreferenceStoreTest, RefusesValuesTheFileCouldNotHold) {
  LogCapture log;
  PreferenceStore store;
  store.SetFloat("volume", 0.5f);
  store.SetFloat("volume", std::numeric_limits<float>::quiet_NaN());
  store.SetFloat("volume", std::numeric_limits<float>::infinity());
  store.SetString("name", "\xff\xfe");
  EXPECT_EQ(store.GetFloat("volume"), 0.5f);
  EXPECT_FALSE(store.HasKey("name"));
  EXPECT_EQ(log.Lines().size(), 3u);
}

class FilePreferenceStoreTest : public testing::Test {
 protected:
  fs::path File() const { return _folder / "prefs.json"; }
  test::TemporaryFolder _folder;
};

TEST_F(FilePreferenceStoreTest, EveryChangeIsOnDiskAtOnce) {
  {
    PreferenceStore store(File());
    EXPECT_FALSE(fs::exists(File()));
    store.SetString("HandControlOrientation", "Left");
    store.SetInt("BestScore", 1500);
    store.SetFloat("ratio", 0.1f);
    store.SetInt("gone", 1);
    store.DeleteKey("gone");
    // No save, no destructor yet: a crash now must lose nothing.
    PreferenceStore reader(File());
    EXPECT_EQ(reader.GetString("HandControlOrientation"), "Left");
    EXPECT_EQ(reader.GetInt("BestScore"), 1500);
    EXPECT_EQ(reader.GetFloat("ratio"), 0.1f);
    EXPECT_FALSE(reader.HasKey("gone"));
  }
  PreferenceStore(File()).DeleteAll();
  EXPECT_FALSE(PreferenceStore(File()).HasKey("BestScore"));
}

TEST_F(FilePreferenceStoreTest, AnUnreadableFileIsKeptAsideAndTheStoreStartsEmpty) {
  const char* contents[] = {"",
                            "not json",
                            "[1, 2]",
                            "{\"Tutorial\": true}",
                            "{\"Tutorial\": null}",
                            "{\"a\": {\"b\": 1}}",
                            "{\"a\": 1"};
  for (const char* content : contents) {
    AtomicFile::Write(File(), content);
    LogCapture log;
    PreferenceStore store(File());
    EXPECT_FALSE(store.HasKey("Tutorial")) << content;
    EXPECT_EQ(AtomicFile::Read(_folder / "prefs.json.corrupt"), content);
    EXPECT_FALSE(fs::exists(File())) << content;
    ASSERT_FALSE(log.Lines().empty()) << content;
    EXPECT_EQ(log.Lines().front().level, LogLevel::Error) << content;
    store.SetString("Tutorial", "WasShown");
    EXPECT_EQ(PreferenceStore(File()).GetString("Tutorial"), "WasShown") << content;
  }
}

TEST_F(FilePreferenceStoreTest, AHandEditedNumberBeyondIntRangeReadsAsTheDefault) {
  AtomicFile::Write(File(), R"({"big": 4294967296, "small": -4294967296, "fits": 2147483647})");
  PreferenceStore store(File());
  EXPECT_EQ(store.GetInt("big", -1), -1);
  EXPECT_EQ(store.GetInt("small", -1), -1);
  EXPECT_EQ(store.GetInt("fits"), 2147483647);
}

TEST_F(FilePreferenceStoreTest, AFailedWriteKeepsTheValueAndSaveRetries) {
  const fs::path folder = _folder / "later";
  PreferenceStore store(folder / "prefs.json");
  LogCapture log;
  store.SetString("saved_email", "a@b.c");
  EXPECT_EQ(store.GetString("saved_email"), "a@b.c");
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);

  fs::create_directory(folder);
  store.Save();
  EXPECT_EQ(PreferenceStore(folder / "prefs.json").GetString("saved_email"), "a@b.c");
}

}  // namespace
}  // namespace engine
