/*
 * Checks file writing that replaces a file whole or not at all, using real files in a temporary
 * folder. Besides plain reads and writes, the tests cover failed writes, writers killed midway,
 * the removal of temporaries left by dead processes, and the setting aside of damaged files.
 * Forked child processes play the writers that die.
 */
#include "engine/platform/AtomicFile.h"

#include <gtest/gtest.h>

#include <regex>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "tests/engine/platform/TemporaryFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using test::TemporaryFolder;

// Counts the direct entries, folders included, without descending. A temporary left behind shows
// up as one entry too many.
int FilesIn(const fs::path& folder) {
  return static_cast<int>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

TEST(AtomicFileTest, WriteThenReadGivesTheSameBytesAndLeavesNoTemporary) {
  TemporaryFolder folder;
  // The length is given because the text contains a zero byte; without it the string would end
  // after "first".
  const std::string bytes("first\0second\n\xff", 14);
  AtomicFile::Write(folder / "Save.save", bytes);
  AtomicFile::Write(folder / "Save.save", "replaced");
  AtomicFile::Write(folder / "Save.save", bytes);
  EXPECT_EQ(AtomicFile::Read(folder / "Save.save"), bytes);
  EXPECT_EQ(FilesIn(folder.Path()), 1);
}

// The web page stores its data folder in the browser after each change; a failed write is none.
TEST(AtomicFileTest, TheChangeHookHearsEveryCompletedWriteAndKeepAsideOnly) {
  TemporaryFolder folder;
  std::vector<fs::path> heard;
  // The hook is static and captures a local list by reference, so it has to be removed before the
  // test ends. The write after its removal must not be heard.
  AtomicFile::SetAfterChange([&](const fs::path& path) { heard.push_back(path); });
  AtomicFile::Write(folder / "prefs.json", "{}");
  const fs::path keptAside = AtomicFile::KeepAside(folder / "prefs.json");
  EXPECT_THROW(AtomicFile::Write(folder / "missing" / "Save.save", "x"), fs::filesystem_error);
  AtomicFile::SetAfterChange({});
  AtomicFile::Write(folder / "prefs.json", "{}");
  // For a file set aside, the hook hears the new path and not the old one.
  EXPECT_EQ(heard, (std::vector<fs::path>{folder / "prefs.json", keptAside}));
}

TEST(AtomicFileTest, ReadOfAMissingFileIsNothing) {
  TemporaryFolder folder;
  // A missing file is an ordinary answer and not an error, unlike the unreadable path in the next
  // test.
  EXPECT_EQ(AtomicFile::Read(folder / "absent.json"), std::nullopt);
}

TEST(AtomicFileTest, ReadOfAFolderThrows) {
  TemporaryFolder folder;
  EXPECT_THROW(AtomicFile::Read(folder.Path()), fs::filesystem_error);
}

TEST(AtomicFileTest, WriteIntoAMissingFolderThrowsNamingThePath) {
  TemporaryFolder folder;
  const fs::path target = folder / "missing" / "prefs.json";
  try {
    AtomicFile::Write(target, "{}");
    FAIL() << "no error";
  } catch (const fs::filesystem_error& error) {
    EXPECT_NE(std::string(error.what()).find("missing"), std::string::npos) << error.what();
  }
  // Write must not create missing parent folders on its own.
  EXPECT_FALSE(fs::exists(folder / "missing"));
}

TEST(AtomicFileTest, FailedReplaceKeepsTheOldContentAndRemovesTheTemporary) {
  TemporaryFolder folder;
  // A non-empty folder cannot be renamed over, so the write fails at its last step.
  fs::create_directory(folder / "prefs.json");
  AtomicFile::Write(folder / "prefs.json" / "inside", "old");
  EXPECT_THROW(AtomicFile::Write(folder / "prefs.json", "new"), fs::filesystem_error);
  EXPECT_EQ(AtomicFile::Read(folder / "prefs.json" / "inside"), "old");
  // The one entry is the folder prefs.json itself; a leftover temporary would be a second.
  EXPECT_EQ(FilesIn(folder.Path()), 1);
}

// A writer killed at arbitrary moments must leave one whole version, never a torn mix.
TEST(AtomicFileTest, KilledWriterLeavesEitherTheOldOrTheNewFile) {
  TemporaryFolder folder;
  const fs::path target = folder / "Save.save";
  // Each version consists of a single repeated letter, so any mixture or shortened file differs
  // from both.
  const std::string versionA(256 * 1024, 'a');
  const std::string versionB(256 * 1024, 'b');
  AtomicFile::Write(target, versionA);
  for (int delayMs : {1, 3, 7, 13, 29}) {
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // The child never leaves this loop, so it cannot run on into the rest of the tests; only the
      // kill ends it. It starts with versionB because the file holds versionA at first.
      for (int round = 0;; ++round) AtomicFile::Write(target, round % 2 ? versionA : versionB);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    // The child has been waited for by now, so nothing is writing while the file is read.
    std::optional<std::string> left = AtomicFile::Read(target);
    ASSERT_TRUE(left.has_value());
    EXPECT_TRUE(*left == versionA || *left == versionB) << "torn file after " << delayMs << " ms";
  }
}

// Killed writers leave their temporaries behind; at the next start only those of processes
// that are gone are removed, never one a running writer still owns nor any other file.
TEST(AtomicFileTest, TemporariesOfWritersThatAreGoneAreRemoved) {
  TemporaryFolder folder;
  pid_t gone = ::fork();
  ASSERT_GE(gone, 0);
  // _exit skips the exit handlers and buffered output inherited from the parent. Once waited for,
  // the child's process number belongs to no running process.
  if (gone == 0) ::_exit(0);
  ::waitpid(gone, nullptr, 0);
  const std::string dead = std::to_string(gone);
  const std::string alive = std::to_string(::getpid());
  // Only names ending in ".tmp-", a process number, "-" and a counter qualify. "notes" lacks the
  // counter and "x" has an empty one, so both stay although their process is gone; the two
  // complete names of the dead process make the expected count of 2.
  for (const std::string& name : std::vector<std::string>{
           "prefs.json.tmp-" + dead + "-0", "Save.save.tmp-" + dead + "-12", "prefs.json",
        "prefs.json.tmp-" + alive + "-1", "notes.tmp-" + dead, "vorn.log", "x.tmp-" + dead + "-"})
    AtomicFile::Write(folder / name, "bytes");
  std::vector<std::string> left;
  EXPECT_EQ(AtomicFile::RemoveStaleTemporaries(folder.Path()), 2);
  for (const auto& entry : fs::directory_iterator(folder.Path()))
    left.push_back(entry.path().filename().string());
  // Directory iteration has no fixed order, so the names are sorted before they are compared.
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{"notes.tmp-" + dead, "prefs.json",
                                            "prefs.json.tmp-" + alive + "-1", "vorn.log",
                                            "x.tmp-" + dead + "-"}));
}

// The first copy kept aside takes the plain name; each later one a stamped name of its own, so a
// second corruption, also within the same second, keeps the first copy.
TEST(AtomicFileTest, EachCopyKeptAsideKeepsItsOwnName) {
  TemporaryFolder folder;
  AtomicFile::Write(folder / "prefs.json", "first");
  const fs::path first = AtomicFile::KeepAside(folder / "prefs.json");
  AtomicFile::Write(folder / "prefs.json", "second");
  const fs::path second = AtomicFile::KeepAside(folder / "prefs.json");
  AtomicFile::Write(folder / "prefs.json", "third");
  const fs::path third = AtomicFile::KeepAside(folder / "prefs.json");
  EXPECT_EQ(first, folder / "prefs.json.corrupt");
  // The file is moved and not copied, so the original name is free again after each call.
  EXPECT_FALSE(fs::exists(folder / "prefs.json"));
  EXPECT_EQ(AtomicFile::Read(first), "first");
  EXPECT_EQ(AtomicFile::Read(second), "second");
  EXPECT_EQ(AtomicFile::Read(third), "third");
  EXPECT_NE(second, third);
  // Eight digits, a dash and six digits form the stamp. The optional number tells apart copies
  // made within the same second, as the second and third are likely to be here.
  const std::regex stamped(R"(prefs\.json\.\d{8}-\d{6}(-\d+)?\.corrupt)");
  for (const fs::path& copy : {second, third}) {
    EXPECT_EQ(copy.parent_path(), folder.Path());
    EXPECT_TRUE(std::regex_match(copy.filename().string(), stamped)) << copy;
  }
}

TEST(AtomicFileTest, KeepAsideOfAMissingFileThrows) {
  TemporaryFolder folder;
  EXPECT_THROW(AtomicFile::KeepAside(folder / "absent"), fs::filesystem_error);
}

}  // namespace
}  // namespace engine
