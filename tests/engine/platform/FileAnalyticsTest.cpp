#include "engine/platform/FileAnalytics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <thread>

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "tests/engine/platform/TemporaryFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> LinesOf(const fs::path& file) {
  std::istringstream text(AtomicFile::Read(file).value_or(""));
  std::vector<std::string> lines;
  for (std::string line; std::getline(text, line);) lines.push_back(line);
  return lines;
}

class FileAnalyticsTest : public testing::Test {
 protected:
  fs::path File() const { return _folder / "analytics.jsonl"; }
  test::TemporaryFolder _folder;
};

TEST_F(FileAnalyticsTest, AppendsOneJsonObjectPerEvent) {
  FileAnalytics analytics(File());
  analytics.Initialize();
  analytics.DesignEvent("Jump", 1.5f);
  analytics.DesignEvent("Victory round id", 3);
  std::vector<std::string> lines = LinesOf(File());
  ASSERT_EQ(lines.size(), 2u);
  nlohmann::json first = nlohmann::json::parse(lines[0]);
  nlohmann::json second = nlohmann::json::parse(lines[1]);
  EXPECT_EQ(first["event"], "Jump");
  EXPECT_EQ(first["value"], 1.5);
  EXPECT_EQ(second["event"], "Victory round id");
  EXPECT_GE(first["time"].get<double>(), 0);
  EXPECT_GE(second["time"].get<double>(), first["time"].get<double>());
  EXPECT_TRUE(std::regex_match(first["wall"].get<std::string>(),
                               std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z)")))
      << first["wall"];
}

TEST_F(FileAnalyticsTest, ALaterSessionAppendsToTheSameFile) {
  for (int session = 0; session < 2; ++session) {
    FileAnalytics analytics(File());
    analytics.Initialize();
    analytics.DesignEvent("Death time", static_cast<float>(session));
  }
  EXPECT_EQ(LinesOf(File()).size(), 2u);
}

// A file that reaches its size becomes the one older generation, and a new one starts: a long
// session costs a bounded amount of disk and keeps its latest events.
TEST_F(FileAnalyticsTest, AFullFileBecomesTheOlderGenerationAndANewOneStarts) {
  constexpr std::size_t kMaxBytes = 1000;
  FileAnalytics analytics(File(), kMaxBytes);
  analytics.Initialize();
  for (int event = 0; event < 100; ++event) analytics.DesignEvent("Jump", static_cast<float>(event));
  const fs::path older = File().parent_path() / "analytics.1.jsonl";
  ASSERT_TRUE(fs::exists(older));
  EXPECT_LE(fs::file_size(File()), kMaxBytes);
  EXPECT_LE(fs::file_size(older), kMaxBytes);
  const auto latest = LinesOf(File());
  ASSERT_FALSE(latest.empty());
  EXPECT_EQ(nlohmann::json::parse(latest.back())["value"], 99);
  EXPECT_LT(LinesOf(older).size() + latest.size(), 100u) << "only two generations are kept";
  std::vector<std::string> files;
  for (const auto& entry : fs::directory_iterator(File().parent_path()))
    files.push_back(entry.path().filename().string());
  std::sort(files.begin(), files.end());
  EXPECT_EQ(files, (std::vector<std::string>{"analytics.1.jsonl", "analytics.jsonl"}));
}

TEST_F(FileAnalyticsTest, EventsBeforeInitialiseAreDroppedWithOneWarning) {
  LogCapture log;
  FileAnalytics analytics(File());
  analytics.DesignEvent("Jump", 1);
  analytics.DesignEvent("Jump", 2);
  EXPECT_FALSE(fs::exists(File()));
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].level, LogLevel::Warning);
}

TEST_F(FileAnalyticsTest, AnUnopenableFileIsLoggedAndEventsAreDropped) {
  LogCapture log;
  FileAnalytics analytics(_folder / "missing" / "analytics.jsonl");
  analytics.Initialize();
  analytics.DesignEvent("Jump", 1);
  analytics.DesignEvent("Jump", 2);
  ASSERT_EQ(log.Lines().size(), 2u);
  EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
}

// Writers racing on one file (two processes of the game, say) must not interleave within a line.
TEST_F(FileAnalyticsTest, ConcurrentWritersNeverTearALine) {
  constexpr int kEventsPerWriter = 500;
  const std::string longId(300, 'x');
  auto writer = [&] {
    FileAnalytics analytics(File());
    analytics.Initialize();
    for (int i = 0; i < kEventsPerWriter; ++i) analytics.DesignEvent(longId, static_cast<float>(i));
  };
  std::thread first(writer);
  std::thread second(writer);
  first.join();
  second.join();
  std::vector<std::string> lines = LinesOf(File());
  ASSERT_EQ(lines.size(), 2u * kEventsPerWriter);
  for (const std::string& line : lines) {
    ASSERT_TRUE(nlohmann::json::accept(line)) << line;
  }
}

}  // namespace
}  // namespace engine
