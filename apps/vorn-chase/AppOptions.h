// The command line of the game executable.
#pragma once

#include <filesystem>
#include <optional>
#include <variant>

namespace vorn_app {

struct AppOptions {
  std::optional<std::filesystem::path> dataDir;
  std::optional<std::filesystem::path> contentDir;
  std::optional<unsigned long long> seed;
  bool headless = false;
  std::optional<std::filesystem::path> screenshot;
  long long frames = -1;  // negative: until the window is closed
};

// The options, or the exit code when parsing ended the run (--help, --version, a bad option).
std::variant<AppOptions, int> ParseOptions(int argc, char** argv);

}  // namespace vorn_app
