#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/engine/platform/TemporaryFolder.h"

namespace engine {
namespace {

// The terminal is for the player: warnings and errors only, masked. Captures and the trace are a
// record of the game and keep every line as written.
TEST(LogTest, TheConsoleShowsMaskedWarningsWhileCapturesKeepEveryLineAsWritten) {
  Log::SetMask([](std::string_view line) {
    std::string shown(line);
    if (const size_t at = shown.find("secret"); at != std::string::npos)
      shown.replace(at, 6, "******");
    return shown;
  });
  LogCapture capture;
  testing::internal::CaptureStderr();
  Log::Info("coin collected, secret");
  Log::Warning("upload failed for secret");
  const std::string console = testing::internal::GetCapturedStderr();
  Log::SetMask({});

  EXPECT_EQ(console.find("coin collected"), std::string::npos) << console;
  EXPECT_NE(console.find("upload failed for ******"), std::string::npos) << console;
  EXPECT_EQ(console.find("secret"), std::string::npos) << console;
  ASSERT_EQ(capture.Lines().size(), 2u);
  EXPECT_EQ(capture.Lines()[0].text, "coin collected, secret");
  EXPECT_EQ(capture.Lines()[1].text, "upload failed for secret");
}

// The log file keeps its latest lines and one older generation, whatever a long session writes.
TEST(LogTest, TheLogFileIsRotatedAtItsSizeKeepingOneOldGeneration) {
  test::TemporaryFolder folder;
  constexpr std::size_t kLimit = 4096;
  Log::OpenFile(folder.Path(), kLimit);
  for (int line = 0; line < 500; ++line) Log::Infof("line {} of a long session", line);
  Log::CloseFile();
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"vorn.1.log", "vorn.log"}));
  EXPECT_LE(std::filesystem::file_size(folder / "vorn.log"), kLimit);
  EXPECT_LE(std::filesystem::file_size(folder / "vorn.1.log"), kLimit);
}

}  // namespace
}  // namespace engine
