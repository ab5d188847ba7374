// Where the game keeps its files (save, preferences, analytics, log) and where the user keeps
// deployment settings. The data folder is created on first use; the config folder only read.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace engine {

// Reads one environment variable; absent reads as nullopt.
using EnvironmentLookup = std::function<std::optional<std::string>(const std::string& name)>;

class DataDirectory {
 public:
  // The folder from `--data-dir`; it wins over the environment. An empty path clears it.
  static void SetOverride(const std::filesystem::path& folder);

  // The data folder, created when missing; readable by its owner only when it is the game's own
  // or made here (a folder the player named is left as it is). Throws
  // std::filesystem::filesystem_error when it cannot be created, std::runtime_error when no home
  // folder is known.
  static std::filesystem::path Path();
  // Makes the game's own files in `folder` (the save, preferences, logs, analytics, tuning,
  // refused results and the copies kept of them) readable by their owner only, as files the game
  // writes now are; files written by older versions may be readable by everyone.
  static void MakeFilesPrivate(const std::filesystem::path& folder);
  // Why a file cannot be written in `folder` (read-only, full, not ours), found by writing and
  // removing a small one; nothing when it can.
  static std::optional<std::string> WriteProblem(const std::filesystem::path& folder);
  // The user's config folder for this game; not created.
  static std::filesystem::path ConfigPath();

  // `--data-dir`, else VORN_DATA_DIR, else $XDG_DATA_HOME/vorn-chase, else
  // ~/.local/share/vorn-chase. Relative XDG values are ignored, as the XDG rules ask.
  static std::filesystem::path ResolveData(const std::optional<std::filesystem::path>& override,
                                           const EnvironmentLookup& environment);
  // $XDG_CONFIG_HOME/vorn-chase, else ~/.config/vorn-chase.
  static std::filesystem::path ResolveConfig(const EnvironmentLookup& environment);

  static std::optional<std::string> ProcessEnvironment(const std::string& name);
};

}  // namespace engine
