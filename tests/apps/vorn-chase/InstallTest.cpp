// The game installed under a prefix as a desktop program: its content, desktop entry and icon
// land where a desktop looks, and the installed game plays from its own copy of the content.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/apps/vorn-chase/GameProcess.h"

namespace vorn_test {
namespace {

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(Install, TheInstalledGameFindsItsOwnContent) {
  TempDir work;
  const fs::path prefix = work.path() / "prefix";
  const std::string install = std::string("cmake --install ") + VORN_BUILD_DIR + " --prefix " +
                              prefix.string() + " >" + (work.path() / "install.log").string() +
                              " 2>&1";
  ASSERT_EQ(std::system(install.c_str()), 0) << ReadFile(work.path() / "install.log");
  const fs::path content = prefix / "share/vorn-chase/resources";
  EXPECT_TRUE(fs::exists(content / "Scenes/0.json"));
  EXPECT_TRUE(fs::exists(prefix / "share/icons/hicolor/scalable/apps/vorn-chase.svg"));
  const std::string entry = ReadFile(prefix / "share/applications/vorn-chase.desktop");
  EXPECT_NE(entry.find("Exec=vorn-chase"), std::string::npos) << entry;
  EXPECT_NE(entry.find("Icon=vorn-chase"), std::string::npos) << entry;

  const fs::path data = work.path() / "data";
  const std::string command = (prefix / "bin/vorn-chase").string() + " --headless --frames 60" +
                              " --data-dir " + data.string() + " 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0);
  const std::string log = ReadFile(data / "vorn.log");
  EXPECT_NE(log.find("Content from " + content.string()), std::string::npos) << log;
}

}  // namespace
}  // namespace vorn_test
