#include "engine/platform/DataDirectory.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace engine
