/*
 * Runs tables of command lines through the parser that AddServerOptions sets up and checks what
 * lands in ServerConfig. Each case gets a fresh CLI::App and ServerConfig plus the same
 * certificate and key arguments, and expects either a value or a CLI::Error; an empty optional in
 * the table stands for the refusal. The token variable belongs to the whole process, so it is put
 * in its wanted state before parsing and removed after the last case.
 */
#include "apps/leaderboard-server/ServerOptions.h"

#include "tests/apps/leaderboard-server/TestCertificate.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>

namespace leaderboard_server::testing {
namespace {

TEST(ServerOptionsTest, TheTokenComesFromTheEnvironmentOrAFileNeverAnArgument) {
  TestCertificate files;
  const std::string tokenFile = (files.folder / "token").string();
  const std::string emptyFile = (files.folder / "empty").string();
  // The newline is in the file but not in the expected token, so it has to be dropped on reading.
  // A file with nothing but a newline therefore counts as holding no token.
  std::ofstream(tokenFile) << "ZmlsZS10b2tlbg==\n";
  std::ofstream(emptyFile) << "\n";
  const struct {
    std::vector<std::string> args;
    const char* environment;
    std::optional<std::string> token;  // empty when the command line is refused
  } cases[] = {
      {{"--token-file", tokenFile}, nullptr, "ZmlsZS10b2tlbg=="},
      {{}, "ZW52LXRva2Vu", "ZW52LXRva2Vu"},
      {{"--token-file", tokenFile}, "ZW52LXRva2Vu", std::nullopt},  // two tokens: which one?
      {{}, nullptr, std::nullopt},
      {{}, "", std::nullopt},
      {{"--token-file", emptyFile}, nullptr, std::nullopt},
      {{"--token-file", (files.folder / "missing").string()}, nullptr, std::nullopt},
      {{"--token", "YXJndW1lbnQ="}, nullptr, std::nullopt},
  };
  for (const auto& c : cases) {
    // A null pointer means an absent variable, while "" sets one that is empty; both must be
    // refused. Doing one or the other for each case also wipes what the case before left behind.
    if (c.environment) {
      setenv("LEADERBOARD_TOKEN", c.environment, 1);
    } else {
      unsetenv("LEADERBOARD_TOKEN");
    }
    CLI::App app;
    ServerConfig config;
    AddServerOptions(app, config);
    std::vector<std::string> args{"--cert", "c.pem", "--key", "k.pem"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    std::reverse(args.begin(), args.end());  // CLI11 takes them last first
    const std::string what = c.args.empty() ? "no argument" : c.args[0];
    try {
      app.parse(args);
      // A string never equals an empty optional, so a command line that parses although a refusal
      // was expected fails here.
      EXPECT_EQ(config.token, c.token) << what;
    } catch (const CLI::Error& error) {
      EXPECT_FALSE(c.token) << what << ": " << error.what();
    }
  }
  unsetenv("LEADERBOARD_TOKEN");
}

TEST(ServerOptionsTest, TheLimitsOfAnAddressCanBeRaisedForAProxyButNotTurnedOff) {
  // Without a token every command line would be refused, and the cases expecting a refusal would
  // pass for the wrong reason.
  setenv("LEADERBOARD_TOKEN", "dG9rZW4=", 1);
  constexpr auto kUploads = &ServerConfig::uploadsPerAddress;
  constexpr auto kReads = &ServerConfig::readsPerAddress;
  const struct {
    std::vector<std::string> args;
    RateLimit ServerConfig::*limit;
    std::optional<int> perMinute;  // empty when the command line is refused
  } cases[] = {
      {{}, kUploads, 60},
      {{"--uploads-per-address", "6000"}, kUploads, 6000},
      {{"--uploads-per-address", "0"}, kUploads, std::nullopt},
      {{"--uploads-per-address", "-5"}, kUploads, std::nullopt},
      {{}, kReads, 600},
      {{"--reads-per-address", "90000"}, kReads, 90000},
      {{"--reads-per-address", "0"}, kReads, std::nullopt},
  };
  for (const auto& c : cases) {
    CLI::App app;
    ServerConfig config;
    AddServerOptions(app, config);
    std::vector<std::string> args{"--cert", "c.pem", "--key", "k.pem"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    std::reverse(args.begin(), args.end());
    const std::string what = c.args.empty() ? "no argument" : c.args[0] + " " + c.args[1];
    try {
      app.parse(args);
      // Stops before the lines below dereference an empty optional.
      ASSERT_TRUE(c.perMinute) << what;
      EXPECT_EQ((config.*c.limit).perMinute, *c.perMinute) << what;
      // The burst follows the rate at twice its value: the default of 60 uploads gives 120, and
      // 6000 gives 12000.
      EXPECT_EQ((config.*c.limit).burst, 2 * *c.perMinute) << what;
    } catch (const CLI::Error& error) {
      EXPECT_FALSE(c.perMinute) << what << ": " << error.what();
    }
  }
  unsetenv("LEADERBOARD_TOKEN");
}

}  // namespace
}  // namespace leaderboard_server::testing
