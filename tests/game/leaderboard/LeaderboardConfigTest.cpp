/*
 * Checks how the leaderboard settings are put together from a file and the environment. Each test
 * fills a map that stands for the environment, writes a file or names one that does not exist,
 * calls LeaderboardConfig::Load and compares the resulting fields or the captured log.
 */
#include "game/leaderboard/LeaderboardConfig.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "engine/core/Log.h"
#include "tests/engine/platform/TemporaryFolder.h"

namespace {

// Ends in '=', so a reader that split a line at its last '=' would lose the value.
constexpr const char* kToken = "c2VjcmV0LXRva2VuLXZhbHVlISE=";

class LeaderboardConfigTest : public testing::Test {
 protected:
  std::filesystem::path WriteFile(const std::string& text) {
    const auto path = folder / "leaderboard.conf";
    std::ofstream(path) << text;
    return path;
  }
  // Reads the map at the time of each lookup, so entries added later are seen. A name that is
  // absent gives nullopt, one set to "" gives an empty text.
  engine::EnvironmentLookup Environment() const {
    return [this](const std::string& name) -> std::optional<std::string> {
      const auto found = environment.find(name);
      if (found == environment.end()) return std::nullopt;
      return found->second;
    };
  }

  engine::test::TemporaryFolder folder;
  std::map<std::string, std::string> environment;
};

TEST_F(LeaderboardConfigTest, ReadsTheFileAndLetsTheEnvironmentWin) {
  const auto file = WriteFile(
      "# deployment\n"
      "endpoint = https://scores.example.com/api/users/\n"
      "  token=" +
      std::string(kToken) +
      "  \n"
      "\n"
      "ca_file = /etc/vorn/ca.pem\n"
      "user_agreement_url = https://example.com/terms\n");
  environment["VORN_USER_AGREEMENT_URL"] = "https://example.com/other-terms";
  environment["VORN_LEADERBOARD_CA"] = "";  // empty counts as unset
  const LeaderboardConfig config = LeaderboardConfig::Load(Environment(), file);
  EXPECT_EQ(config.apiEndpoint, "https://scores.example.com/api/users/");
  EXPECT_EQ(config.apiAuthorization, kToken);
  EXPECT_EQ(config.caFile, std::filesystem::path("/etc/vorn/ca.pem"));
  EXPECT_EQ(config.userAgreementUrl, "https://example.com/other-terms");
  // Neither source names a time limit, so these are the defaults.
  EXPECT_EQ(config.connectTimeout, std::chrono::seconds(10));
  EXPECT_EQ(config.totalTimeout, std::chrono::seconds(30));
}

TEST_F(LeaderboardConfigTest, EndpointsAreHttpsAndEndInASlash) {
  struct Case {
    const char* given;
    const char* used;
  };
  // A missing final slash is added, while plain HTTP or a text without a scheme leaves the
  // endpoint empty.
  for (const Case c : {Case{"https://h.example/api/users", "https://h.example/api/users/"},
                       Case{"http://h.example/api/users/", ""}, Case{"h.example", ""}}) {
    environment["VORN_LEADERBOARD_URL"] = c.given;
    EXPECT_EQ(LeaderboardConfig::Load(Environment(), folder / "none").apiEndpoint, c.used)
        << c.given;
  }
}

TEST_F(LeaderboardConfigTest, NoEndpointIsSaidOnceAndClearly) {
  engine::LogCapture log;
  const LeaderboardConfig config = LeaderboardConfig::Load(Environment(), folder / "none.conf");
  EXPECT_TRUE(config.apiEndpoint.empty());
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].text,
            "No leaderboard server is configured (set VORN_LEADERBOARD_URL or \"endpoint\" in " +
                (folder / "none.conf").string() +
                "): the lists cannot be shown and results wait to be sent later");
}

TEST_F(LeaderboardConfigTest, BadLinesAreReportedWithoutTheirText) {
  // The second line does contain an '=', the token's last character. Split there, it would be
  // reported as an unknown setting, with the token quoted as its name.
  const auto file = WriteFile("endpoint = https://h.example/\ntoken " + std::string(kToken) +
                              "\nsecret = " + kToken + "\n");
  engine::LogCapture log;
  const LeaderboardConfig config = LeaderboardConfig::Load(Environment(), file);
  EXPECT_TRUE(log.Contains(file.string() + ":2: not a \"key = value\" line; ignored"));
  EXPECT_TRUE(log.Contains(file.string() + ":3: unknown setting \"secret\"; ignored"));
  // Bad lines are skipped one by one; the good line before them still counts.
  EXPECT_EQ(config.apiEndpoint, "https://h.example/");
  for (const engine::LogLine& line : log.Lines()) {
    EXPECT_EQ(line.text.find(kToken), std::string::npos) << line.text;
  }
}

}  // namespace
