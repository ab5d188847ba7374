/*
 * Passes command lines to ParseOptions and checks which side of the returned variant comes back:
 * the options when the line is accepted, or an int when it is refused, with the reason on stderr.
 * Stderr is captured around the parse where a test reads that reason.
 */
#include "apps/vorn-chase/AppOptions.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

std::variant<vorn_app::AppOptions, int> Parse(std::vector<std::string> arguments) {
  // The program name takes argv[0]. It goes in before the pointers are collected, because an
  // insertion may move the strings they point into.
  arguments.insert(arguments.begin(), "vorn-chase");
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  return vorn_app::ParseOptions(static_cast<int>(argv.size()), argv.data());
}

TEST(AppOptionsTest, AutoplayTakesAnOptionalSkill) {
  struct Case {
    std::vector<std::string> arguments;
    long long reactionFrames;  // -1: no bot
  };
  // In the third case another option follows --autoplay directly and must not be taken as its
  // skill. Leaving the skill out gives the same 0 frames as "full".
  const Case cases[] = {
      {{"--headless", "--frames", "10"}, -1},
      {{"--headless", "--frames", "10", "--autoplay"}, 0},
      {{"--headless", "--autoplay", "--frames", "10"}, 0},
      {{"--headless", "--frames", "10", "--autoplay", "full"}, 0},
      {{"--headless", "--frames", "10", "--autoplay", "novice"}, 15},
  };
  for (const Case& c : cases) {
    const auto parsed = Parse(c.arguments);
    ASSERT_TRUE(std::holds_alternative<vorn_app::AppOptions>(parsed)) << c.arguments.back();
    const auto& autoplay = std::get<vorn_app::AppOptions>(parsed).autoplay;
    // No bot maps to -1, which keeps it apart from a bot that reacts in 0 frames.
    EXPECT_EQ(autoplay ? autoplay->reactionFrames : -1, c.reactionFrames) << c.arguments.back();
  }
}

TEST(AppOptionsTest, AnUnknownSkillIsRefused) {
  testing::internal::CaptureStderr();
  const auto parsed = Parse({"--headless", "--frames", "10", "--autoplay", "expert"});
  const std::string error = testing::internal::GetCapturedStderr();
  ASSERT_TRUE(std::holds_alternative<int>(parsed));
  EXPECT_NE(std::get<int>(parsed), 0);
  EXPECT_NE(error.find("expert"), std::string::npos) << error;
}

// A script feeds a headless run or a screenshot; a window's input is the player's.
TEST(AppOptionsTest, AScriptNeedsAHeadlessRunOrAScreenshot) {
  const std::string script = testing::TempDir() + "/options.script";
  // Creates an empty script, so that a refusal cannot be due to a missing file.
  std::fclose(std::fopen(script.c_str(), "w"));
  struct Case {
    std::vector<std::string> arguments;
    bool accepted;
  };
  const Case cases[] = {
      {{"--headless", "--frames", "10", "--script", script}, true},
      {{"--screenshot", "shot.png", "--frames", "10", "--script", script}, true},
      {{"--frames", "10", "--script", script}, false},
  };
  for (const Case& c : cases) {
    testing::internal::CaptureStderr();
    const auto parsed = Parse(c.arguments);
    const std::string error = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::holds_alternative<vorn_app::AppOptions>(parsed), c.accepted) << c.arguments[0];
    // The message has to name the rule, so a refusal for some other reason does not pass.
    if (!c.accepted) EXPECT_NE(error.find("--script requires"), std::string::npos) << error;
  }
}

}  // namespace
