// The command line of the game executable.
#pragma once

#include <filesystem>
#include <optional>

#include <variant>
#include "apps/vorn-chase/BotSkill.h"

namespace vorn_app {

struct AppOptions {
  std::optional<std::filesystem::path> dataDir;
  std::optional<std::filesystem::path> contentDir;
  std::optional<unsigned long long> seed;
  bool headless = false;
  std::optional<std::filesystem::path> screenshot;
  long long frames = -1;  // negative: until the window is closed
  // Headless automation: timed input from a script, or the autoplay bot; a JSON-lines trace.
  std::optional<std::filesystem::path> script;
  std::optional<BotSkill> autoplay;  // the bot's skill when it plays
  std::optional<std::filesystem::path> trace;
  long long traceEvery = 1;    // frames between two trace entries
  bool dialogHarness = false;  // developer tool: the dialog test scene instead of the game
  bool showFrameTime = false;  // the window's frame-time meter from the start
  bool dev = false;            // developer mode: the live tuning inspector (F12)
};

// The options, or the exit code when parsing ended the run (--help, --version, a bad option).
std::variant<AppOptions, int> ParseOptions(int argc, char** argv);

}  // namespace vorn_app
