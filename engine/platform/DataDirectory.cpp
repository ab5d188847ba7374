/*
 * Works out where the game's data and config folders lie and keeps the data folder present and
 * private. The Resolve functions turn an override and an environment lookup into a path without
 * touching the disk, so they can be run with a made-up environment. Path() feeds them the real
 * environment, creates the folder and remembers it in a process-wide state that SetOverride()
 * resets. SetOverride() therefore has to come before the first Path() whose answer should follow
 * it. MakeFilesPrivate() and WriteProblem() work on whatever folder they are handed and use none
 * of that state.
 */
#include "engine/platform/DataDirectory.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <string_view>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

constexpr const char* kFolderName = "vorn-chase";

struct State {
  std::optional<fs::path> override;
  std::optional<fs::path> created;  // the folder Path() last made sure of
};

// A function-local static is built on first use, so it is ready even when another file's static
// initializer asks for the folder.
State& Current() {
  static State state;
  return state;
}

// A variable set to nothing counts as unset, so `HOME=` falls through to the next source instead
// of giving an empty path.
std::optional<std::string> NonEmpty(const EnvironmentLookup& environment, const char* name) {
  std::optional<std::string> value = environment(name);
  if (value && value->empty()) return std::nullopt;
  return value;
}

// XDG base folders must be absolute; anything else is treated as unset.
std::optional<fs::path> XdgFolder(const EnvironmentLookup& environment, const char* name) {
  std::optional<std::string> value = NonEmpty(environment, name);
  if (!value || !fs::path(*value).is_absolute()) return std::nullopt;
  return fs::path(*value);
}

fs::path Home(const EnvironmentLookup& environment) {
  if (std::optional<std::string> home = NonEmpty(environment, "HOME")) return *home;
  // The entry belongs to the C library and a later lookup may overwrite it; returning a path
  // copies the text out.
  if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir && *entry->pw_dir) {
    return entry->pw_dir;
  }
  throw std::runtime_error("no home folder: set HOME, VORN_DATA_DIR or --data-dir");
}

// `--data-dir` or VORN_DATA_DIR; otherwise the folder is the game's own, under XDG or home.
bool NamedByPlayer(const std::optional<fs::path>& override) {
  return override || NonEmpty(DataDirectory::ProcessEnvironment, "VORN_DATA_DIR");
}

}  // namespace

void DataDirectory::SetOverride(const fs::path& folder) {
  State& state = Current();
  state.override = folder.empty() ? std::nullopt : std::optional<fs::path>(folder);
  // Forgetting the folder makes the next Path() create, check and log again, even when the new
  // override names the same place.
  state.created.reset();
}

fs::path DataDirectory::ResolveData(const std::optional<fs::path>& override,
                                    const EnvironmentLookup& environment) {
  // A relative folder is taken from the current working directory: `saves` with the game started
  // in /tmp gives /tmp/saves.
  if (override && !override->empty()) return fs::absolute(*override);
  if (std::optional<std::string> folder = NonEmpty(environment, "VORN_DATA_DIR")) {
    return fs::absolute(*folder);
  }
  if (std::optional<fs::path> xdg = XdgFolder(environment, "XDG_DATA_HOME")) {
    return *xdg / kFolderName;
  }
  return Home(environment) / ".local" / "share" / kFolderName;
}

fs::path DataDirectory::ResolveConfig(const EnvironmentLookup& environment) {
  if (std::optional<fs::path> xdg = XdgFolder(environment, "XDG_CONFIG_HOME")) {
    return *xdg / kFolderName;
  }
  return Home(environment) / ".config" / kFolderName;
}

fs::path DataDirectory::Path() {
  State& state = Current();
  fs::path folder = ResolveData(state.override, ProcessEnvironment);
  // Later calls stop here, so the disk work and the log line happen once per folder. The path
  // itself is resolved anew each time, so a changed environment variable is still noticed.
  if (state.created == folder) return folder;
  std::error_code error;
  // True when this call made the last folder of the path, false when it was already there; the
  // permission step below depends on the difference.
  const bool created = fs::create_directories(folder, error);
  if (error) throw fs::filesystem_error("cannot create data folder", folder, error);
  // A folder made here, or the game's own one that an older version made readable by others; one
  // the player named may hold more than the game's files and is left as it is.
  if (created || !NamedByPlayer(state.override)) {
    // Takes all rights from group and others, 0755 becoming 0700. The error is not looked at: a
    // folder whose mode cannot be changed is still used.
    fs::permissions(folder, fs::perms::owner_all, error);
  }
  if (!fs::is_directory(folder)) {
    throw fs::filesystem_error("data folder is not a folder", folder,
                               std::make_error_code(std::errc::not_a_directory));
  }
  Log::Infof("Data folder: {}", folder.string());
  // Set last, after every check that can throw, so a failed call leaves nothing remembered and the
  // next one tries again.
  state.created = folder;
  return folder;
}

void DataDirectory::MakeFilesPrivate(const fs::path& folder) {
  // Matched as prefixes, so `prefs.json` also covers a copy named `prefs.json.1`, and `vorn.`
  // covers a log with any extension.
  constexpr std::string_view kGameFiles[] = {"Save.save",  "prefs.json", "analytics.",
                                             "vorn.",      "Tuning.xml", "refused-results."};
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename().string();
    const bool ours = std::any_of(std::begin(kGameFiles), std::end(kGameFiles),
                                  [&](std::string_view stem) { return name.starts_with(stem); });
    // Both checks are needed: is_regular_file() follows a link to its target, and so would the
    // permission change, which would then alter a file outside this folder.
    if (!ours || !entry.is_regular_file(error) || entry.is_symlink(error)) continue;
    // Only files open to group or others are touched, and the owner's bits stay as they were: 0644
    // becomes 0600, 0400 is left alone.
    const fs::perms now = entry.status(error).permissions();
    if ((now & (fs::perms::group_all | fs::perms::others_all)) != fs::perms::none)
      fs::permissions(entry.path(), now & fs::perms::owner_all, error);
  }
}

std::optional<std::string> DataDirectory::WriteProblem(const fs::path& folder) {
  const fs::path probe = folder / ".write-check";
  try {
    // As large as a save, so that a folder with no room left tells.
    AtomicFile::Write(probe, std::string(4096, ' '));
  } catch (const fs::filesystem_error& error) {
    // Just the system's reason, without the path, so that a caller can put it into a message of
    // its own.
    return error.code().message();
  }
  // The check has already succeeded here, so a probe that cannot be removed does not turn the
  // answer into a problem.
  std::error_code ignored;
  fs::remove(probe, ignored);
  return std::nullopt;
}

fs::path DataDirectory::ConfigPath() {
  return ResolveConfig(ProcessEnvironment);
}

std::optional<std::string> DataDirectory::ProcessEnvironment(const std::string& name) {
  if (const char* value = std::getenv(name.c_str())) return std::string(value);
  return std::nullopt;
}

}  // namespace engine
