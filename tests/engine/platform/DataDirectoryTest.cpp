#include "engine/platform/DataDirectory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

#include "engine/platform/AtomicFile.h"
#include "tests/engine/platform/TemporaryFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Environment = std::map<std::string, std::string>;

EnvironmentLookup LookupIn(const Environment& environment) {
  return [environment](const std::string& name) -> std::optional<std::string> {
    auto found = environment.find(name);
    if (found == environment.end()) return std::nullopt;
    return found->second;
  };
}

struct DataCase {
  const char* name;
  std::optional<fs::path> override;
  Environment environment;
  fs::path expected;
};

TEST(DataDirectoryTest, ResolvesTheDataFolderInOrderOfPrecedence) {
  const Environment everything = {
      {"VORN_DATA_DIR", "/env/vorn"}, {"XDG_DATA_HOME", "/xdg/data"}, {"HOME", "/home/player"}};
  const DataCase cases[] = {
      {"command line wins", fs::path("/cli/data"), everything, "/cli/data"},
      {"then VORN_DATA_DIR", std::nullopt, everything, "/env/vorn"},
      {"then XDG_DATA_HOME",
       std::nullopt,
       {{"XDG_DATA_HOME", "/xdg/data"}, {"HOME", "/home/player"}},
       "/xdg/data/vorn-chase"},
      {"then the home folder",
       std::nullopt,
       {{"HOME", "/home/player"}},
       "/home/player/.local/share/vorn-chase"},
      {"empty values count as unset",
       std::nullopt,
       {{"VORN_DATA_DIR", ""}, {"XDG_DATA_HOME", ""}, {"HOME", "/home/player"}},
       "/home/player/.local/share/vorn-chase"},
      {"a relative XDG folder is ignored",
       std::nullopt,
       {{"XDG_DATA_HOME", "relative/data"}, {"HOME", "/home/player"}},
       "/home/player/.local/share/vorn-chase"},
  };
  for (const DataCase& c : cases) {
    EXPECT_EQ(DataDirectory::ResolveData(c.override, LookupIn(c.environment)), c.expected)
        << c.name;
  }
}

TEST(DataDirectoryTest, RelativeChoicesOfTheUserAreMadeAbsolute) {
  fs::path resolved = DataDirectory::ResolveData(fs::path("saves"), LookupIn({}));
  EXPECT_EQ(resolved, fs::current_path() / "saves");
}

TEST(DataDirectoryTest, ResolvesTheConfigFolder) {
  EXPECT_EQ(DataDirectory::ResolveConfig(
                LookupIn({{"XDG_CONFIG_HOME", "/xdg/config"}, {"HOME", "/home/player"}})),
            "/xdg/config/vorn-chase");
  EXPECT_EQ(DataDirectory::ResolveConfig(
                LookupIn({{"XDG_CONFIG_HOME", "config"}, {"HOME", "/home/player"}})),
            "/home/player/.config/vorn-chase");
}

class DataDirectoryPathTest : public testing::Test {
 protected:
  void TearDown() override { DataDirectory::SetOverride({}); }
  test::TemporaryFolder _folder;
};

TEST_F(DataDirectoryPathTest, CreatesTheFolderOnFirstUse) {
  const fs::path wanted = _folder / "nested" / "data";
  DataDirectory::SetOverride(wanted);
  EXPECT_EQ(DataDirectory::Path(), wanted);
  EXPECT_TRUE(fs::is_directory(wanted));
}

TEST_F(DataDirectoryPathTest, AFileInTheWayIsAClearError) {
  AtomicFile::Write(_folder / "data", "not a folder");
  DataDirectory::SetOverride(_folder / "data");
  EXPECT_THROW(DataDirectory::Path(), fs::filesystem_error);
}

fs::perms PermissionsOf(const fs::path& path) {
  return fs::symlink_status(path).permissions() & fs::perms::mask;
}

// The data folder holds the player's address and record: the game's own folder is the owner's
// only, also when an older version made it readable by others; a folder the player named is his.
TEST_F(DataDirectoryPathTest, TheGamesOwnFolderIsTheOwnersOnly) {
  const auto saved = DataDirectory::ProcessEnvironment("XDG_DATA_HOME");
  const auto savedData = DataDirectory::ProcessEnvironment("VORN_DATA_DIR");
  ::setenv("XDG_DATA_HOME", _folder.Path().c_str(), 1);
  ::unsetenv("VORN_DATA_DIR");
  struct Case {
    const char* name;
    bool namedByPlayer;
    bool existed;
    fs::perms expected;
  };
  constexpr fs::perms kOpen = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec;
  const Case cases[] = {
      {"the game's own, left open by an older version", false, true, fs::perms::owner_all},
      {"named by the player and made here", true, false, fs::perms::owner_all},
      {"named by the player and there before", true, true, kOpen},
  };
  for (const Case& c : cases) {
    const fs::path folder = c.namedByPlayer ? _folder / "chosen" : _folder / "vorn-chase";
    fs::remove_all(folder);
    if (c.existed) {
      fs::create_directory(folder);
      fs::permissions(folder, kOpen);
    }
    DataDirectory::SetOverride(c.namedByPlayer ? folder : fs::path());
    EXPECT_EQ(DataDirectory::Path(), folder) << c.name;
    EXPECT_EQ(PermissionsOf(folder), c.expected) << c.name;
  }
  if (saved)
    ::setenv("XDG_DATA_HOME", saved->c_str(), 1);
  else
    ::unsetenv("XDG_DATA_HOME");
  if (savedData) ::setenv("VORN_DATA_DIR", savedData->c_str(), 1);
}

// Files an older version left readable by others become the owner's; anything else in the folder,
// and whatever a link points at, is left as it is.
TEST_F(DataDirectoryPathTest, TheGamesOldFilesBecomeTheOwnersOnly) {
  constexpr fs::perms kOpen = fs::perms::owner_read | fs::perms::owner_write |
                              fs::perms::group_read | fs::perms::others_read;
  constexpr fs::perms kPrivate = fs::perms::owner_read | fs::perms::owner_write;
  const fs::path outside = _folder / "outside.txt";
  AtomicFile::Write(outside, "x");
  fs::permissions(outside, kOpen);
  fs::create_symlink(outside, _folder / "vorn.link.log");
  const std::pair<const char*, fs::perms> files[] = {
      {"Save.save", kPrivate},       {"Save.save.20270104-081500.corrupt", kPrivate},
      {"prefs.json", kPrivate},      {"vorn.1.log", kPrivate},
      {"analytics.jsonl", kPrivate}, {"refused-results.jsonl", kPrivate},
      {"Tuning.xml", kPrivate},      {"notes.txt", kOpen},
  };
  for (const auto& [name, expected] : files) {
    AtomicFile::Write(_folder / name, "x");
    fs::permissions(_folder / name, kOpen);
  }
  DataDirectory::MakeFilesPrivate(_folder.Path());
  for (const auto& [name, expected] : files)
    EXPECT_EQ(PermissionsOf(_folder / name), expected) << name;
  EXPECT_EQ(PermissionsOf(outside), kOpen) << "followed a link";
}

}  // namespace
}  // namespace engine
