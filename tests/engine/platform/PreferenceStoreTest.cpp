/*
 * Tests a store of string, int and float values under text keys, first in memory and then bound to
 * a JSON file. What is on disk is checked by opening a second store on the same path, so a value
 * seen there has gone through the file and not through the first store's memory. The file tests
 * follow the ways a change gets written: at once, coalesced until FlushIfDue or Flush, and grouped
 * by WriteTogether. Write failures come from a missing parent folder, load failures from broken
 * contents, and LogCapture shows how each is reported.
 */
#include "engine/platform/PreferenceStore.h"

#include <gtest/gtest.h>

#include <cmath>
#include <csignal>
#include <limits>
#include <vector>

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
  // The stored type has to match the getter: the text "12" is not parsed as a number, and the int
  // 12 is not widened to a float.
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
  // A key has one slot shared by all types, so the string is gone and not hidden behind the int.
  EXPECT_EQ(store.GetString("Rounds", "gone"), "gone");
}

TEST(PreferenceStoreTest, DeletesOneKeyOrAll) {
  PreferenceStore store;
  store.SetInt("a", 1);
  store.SetInt("b", 2);
  store.DeleteKey("a");
  // Deleting an absent key is no error and leaves the other keys alone.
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
  // JSON has no NaN or infinity, and its text must be UTF-8, where the bytes 0xFF and 0xFE cannot
  // occur. A refused setter leaves the key as it was: volume stays 0.5 and name stays absent.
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
  // The middle of the copy's name is left open, so the tests do not depend on how it is made
  // unique. Copies from earlier passes of a loop stay in the folder, which is why the contents are
  // compared too.
  bool ACopyKeptAsideHolds(const std::string& contents) const {
    for (const auto& entry : fs::directory_iterator(_folder.Path())) {
      const std::string name = entry.path().filename().string();
      if (name.starts_with("prefs.json.") && name.ends_with(".corrupt") &&
          AtomicFile::Read(entry.path()) == contents)
        return true;
    }
    return false;
  }
  test::TemporaryFolder _folder;
};

TEST_F(FilePreferenceStoreTest, EveryChangeIsOnDiskAtOnce) {
  {
    PreferenceStore store(File());
    // Opening a store on a missing file does not create it; the first change does.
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
  // Both stores are temporaries. The first is gone by the end of its statement, so the second can
  // learn of the deletion only from the file.
  PreferenceStore(File()).DeleteAll();
  EXPECT_FALSE(PreferenceStore(File()).HasKey("BestScore"));
}

TEST_F(FilePreferenceStoreTest, AnUnreadableFileIsKeptAsideAndTheStoreStartsEmpty) {
  // Two kinds of unreadable file: text that does not parse (empty, plain words, an object cut off
  // before its brace) and valid JSON of the wrong shape (a list at the root, or a value that is
  // neither text nor number).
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
    EXPECT_TRUE(ACopyKeptAsideHolds(content)) << content;
    // The bad file is moved away, not just copied, so the setter below starts a new one under the
    // same name.
    EXPECT_FALSE(fs::exists(File())) << content;
    ASSERT_FALSE(log.Lines().empty()) << content;
    EXPECT_EQ(log.Lines().front().level, LogLevel::Error) << content;
    store.SetString("Tutorial", "WasShown");
    EXPECT_EQ(PreferenceStore(File()).GetString("Tutorial"), "WasShown") << content;
  }
}

TEST_F(FilePreferenceStoreTest, AHandEditedNumberBeyondIntRangeReadsAsTheDefault) {
  // 4294967296 is 2 to the power 32, so cutting it or its negative down to 32 bits would give a
  // plausible 0. Getting -1 shows that the range is checked; 2147483647 is the largest 32-bit int
  // and still fits.
  AtomicFile::Write(File(), R"({"big": 4294967296, "small": -4294967296, "fits": 2147483647})");
  PreferenceStore store(File());
  EXPECT_EQ(store.GetInt("big", -1), -1);
  EXPECT_EQ(store.GetInt("small", -1), -1);
  EXPECT_EQ(store.GetInt("fits"), 2147483647);
}

TEST_F(FilePreferenceStoreTest, AFailedWriteKeepsTheValueAndSaveRetries) {
  // The folder does not exist yet, which makes the first write fail.
  const fs::path folder = _folder / "later";
  PreferenceStore store(folder / "prefs.json");
  LogCapture log;
  store.SetString("saved_email", "a@b.c");
  EXPECT_EQ(store.GetString("saved_email"), "a@b.c");
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);

  fs::create_directory(folder);
  // Nothing has changed since the failed write, so Save has to know by itself that the file is
  // behind.
  store.Save();
  EXPECT_EQ(PreferenceStore(folder / "prefs.json").GetString("saved_email"), "a@b.c");
}

// What the file held after each frame of a run that changes a value every frame.
std::vector<int> WrittenScoresOverFrames(PreferenceStore& store, const fs::path& file, int frames) {
  std::vector<int> written;
  for (int frame = 0; frame < frames; ++frame) {
    store.SetInt("BestScore", frame + 1);
    // Time is passed in as frame / 60.0 seconds, so the run takes no real waiting and gives the
    // same result each time.
    store.FlushIfDue(frame / 60.0);
    // With no file yet, the key is absent and reads as 0, which becomes the first entry of the
    // result.
    const int onDisk = PreferenceStore(file).GetInt("BestScore");
    if (written.empty() || written.back() != onDisk) written.push_back(onDisk);
  }
  return written;
}

TEST_F(FilePreferenceStoreTest, CoalescedChangesAreWrittenAtMostOnceASecond) {
  PreferenceStore store(File());
  // Frame 60 is the first at 1.0 s and has just set 61; frame 120, at 2.0 s, has set 121. Frame
  // 179 ends at about 2.98 s, so its 180 is still held in memory.
  store.SetCoalescing(true);
  // 3 s at 60 frames a second: one write a second, the first a second in.
  EXPECT_EQ(WrittenScoresOverFrames(store, File(), 180), (std::vector<int>{0, 61, 121}));
  EXPECT_TRUE(store.HasUnsavedChanges());
  // The last write was at 2.0 s: 2.99 is too early, while 3.0 is exactly one second on and already
  // due.
  store.FlushIfDue(2.99);
  EXPECT_EQ(PreferenceStore(File()).GetInt("BestScore"), 121);
  store.FlushIfDue(3.0);
  EXPECT_EQ(PreferenceStore(File()).GetInt("BestScore"), 180);
  EXPECT_FALSE(store.HasUnsavedChanges());
}

TEST_F(FilePreferenceStoreTest, FlushAndTheRunsEndWriteCoalescedChangesAtOnce) {
  PreferenceStore store(File());
  store.SetCoalescing(true);
  store.SetString("Tutorial", "WasShown");
  store.DeleteKey("HandControlOrientation");
  EXPECT_FALSE(fs::exists(File()));
  store.Flush();
  EXPECT_EQ(PreferenceStore(File()).GetString("Tutorial"), "WasShown");

  store.SetInt("BestScore", 12);
  // Switching coalescing off writes what was held back, with no Flush needed.
  store.SetCoalescing(false);
  EXPECT_EQ(PreferenceStore(File()).GetInt("BestScore"), 12);
  // Out of the run, each change is on disk at once again.
  store.SetInt("BestScore", 13);
  EXPECT_EQ(PreferenceStore(File()).GetInt("BestScore"), 13);
}

TEST_F(FilePreferenceStoreTest, AFailingCoalescedWriteIsRetriedEachSecondAndLoggedOnce) {
  const fs::path folder = _folder / "later";
  PreferenceStore store(folder / "prefs.json");
  store.SetCoalescing(true);
  LogCapture log;
  for (int frame = 0; frame < 180; ++frame) {
    store.SetInt("BestScore", frame);
    store.FlushIfDue(frame / 60.0);
  }
  // Writes fall due at 1 s and 2 s and both fail for want of the folder, yet only one line is
  // logged.
  EXPECT_EQ(log.Lines().size(), 1u);
  fs::create_directory(folder);
  store.FlushIfDue(3.0);
  EXPECT_EQ(PreferenceStore(folder / "prefs.json").GetInt("BestScore"), 179);
}

// Nothing of a group of changes reaches the file before the last of them, so a kill between two
// of them cannot leave half a record; writes held in a run are flushed with it.
TEST_F(FilePreferenceStoreTest, ChangesWrittenTogetherReachTheFileInOneWrite) {
  for (const bool coalescing : {false, true}) {
    // Clears the first pass's file, whose keys would otherwise make the check inside the group
    // fail.
    fs::remove(File());
    PreferenceStore store(File());
    store.SetCoalescing(coalescing);
    // In the coalescing pass this change is still held back when the group starts, and the group's
    // single write must carry it along.
    store.SetInt("BestScore", 3);
    store.WriteTogether([&] {
      store.SetString("pending_email", "me@example.com");
      // The end of an inner group must not write. If it did, the reader below would already find
      // pending_email.
      store.WriteTogether([&] { store.SetInt("pending_score", 500); });
      EXPECT_FALSE(PreferenceStore(File()).HasKey("pending_email")) << coalescing;
      store.SetString("pending_date", "2026-12-23T09:00:00");
    });
    const PreferenceStore reader(File());
    EXPECT_EQ(reader.GetString("pending_email"), "me@example.com") << coalescing;
    EXPECT_EQ(reader.GetInt("pending_score"), 500) << coalescing;
    EXPECT_EQ(reader.GetString("pending_date"), "2026-12-23T09:00:00") << coalescing;
    EXPECT_EQ(reader.GetInt("BestScore"), 3) << coalescing;
    EXPECT_FALSE(store.HasUnsavedChanges());
  }
}

// A kill gives no destructor and no quit step a chance: what Flush returned from is on disk,
// what was changed after it since the last write is the most that is lost.
TEST_F(FilePreferenceStoreTest, AKillAfterAFlushLosesNothingFlushed) {
  // The statement runs in a child process, which is the one killed; the parent lives on and reads
  // the file the child left.
  EXPECT_EXIT(
      {
        PreferenceStore store(File());
        store.SetCoalescing(true);
        store.SetString("pending_email", "me@example.com");
        store.Flush();
        store.SetInt("BestScore", 7);
        std::raise(SIGKILL);
      },
      testing::KilledBySignal(SIGKILL), "");
  // BestScore was set under coalescing with no flush after it, so it existed only in the child's
  // memory.
  PreferenceStore reader(File());
  EXPECT_EQ(reader.GetString("pending_email"), "me@example.com");
  EXPECT_FALSE(reader.HasKey("BestScore"));
}

}  // namespace
}  // namespace engine
