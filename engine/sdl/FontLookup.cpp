/*
 * Turns a font's JSON description into the path of a font file. Read parses and checks the
 * description; Find then probes the listed paths in order and turns to fc-match only when none of
 * them is a regular file. FcMatch reports its failures as an empty string, which Find treats as no
 * match.
 */
#include "engine/sdl/FontLookup.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/meta/Registry.h"

extern char** environ;

namespace engine {
namespace {

// Runs fc-match without a shell, so the pattern cannot become part of a command line.
std::string FcMatch(const std::string& pattern) {
#ifdef __EMSCRIPTEN__
  (void)pattern;
  return {};  // a web page runs no programs; its fonts are packed at the lookup's paths
#else
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", 0, 0);
  std::string program = "fc-match", format = "--format=%{file}";
  std::vector<char*> argv{program.data(), format.data(), const_cast<char*>(pattern.c_str()),
                          nullptr};
  pid_t child = 0;
  const int spawned = posix_spawnp(&child, "fc-match", &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent's write end must close before the loop below: while it is open, read never sees end
  // of file and would block.
  close(pipeEnds[1]);
  std::string output;
  if (spawned == 0) {
    char buffer[512];
    // The pipe is drained before waitpid, since a child stuck writing to a full pipe would never
    // exit.
    for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) output.append(buffer, n);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) output.clear();
  }
  close(pipeEnds[0]);
  return output;
#endif
}

}  // namespace

FontLookup FontLookup::Read(const std::filesystem::path& contentDir, const std::string& name) {
  const std::string where = "Fonts/" + name + ".json";
  std::ifstream in(contentDir / where);
  if (!in) throw meta::LoadError(where + ": cannot be read");
  // With exceptions turned off, bad syntax gives a discarded value, which is not an object, so the
  // next check catches it too.
  nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
  if (!json.is_object()) throw meta::LoadError(where + ": not a JSON object");
  FontLookup lookup;
  const auto text = [&](const char* field, std::string& out) {
    // An absent field keeps its empty default; only a present one of the wrong type is an error.
    if (!json.contains(field)) return;
    if (!json[field].is_string())
      throw meta::LoadError(where + ": field \"" + field + "\": expected a text");
    out = json[field].get<std::string>();
  };
  text("family", lookup.family);
  text("fontconfig", lookup.fontconfig);
  if (json.contains("paths")) {
    const auto& paths = json["paths"];
    if (!paths.is_array())
      throw meta::LoadError(where + ": field \"paths\": expected an array of texts");
    for (const auto& path : paths) {
      if (!path.is_string())
        throw meta::LoadError(where + ": field \"paths\": expected an array of texts");
      lookup.paths.emplace_back(path.get<std::string>());
    }
  }
  // Either source alone is enough; without both, Find would have nothing to try.
  if (lookup.paths.empty() && lookup.fontconfig.empty())
    throw meta::LoadError(where + ": field \"paths\": no path and no fontconfig pattern");
  return lookup;
}

std::filesystem::path FontLookup::Find() const {
  std::string tried;
  for (const auto& path : paths) {
    std::error_code error;
    // The error_code overload makes an inaccessible path count as a miss instead of throwing, so
    // the search goes on.
    if (std::filesystem::is_regular_file(path, error)) return path;
    tried += " " + path.string();
  }
  if (!fontconfig.empty()) {
    const std::filesystem::path matched = FcMatch(fontconfig);
    std::error_code error;
    if (!matched.empty() && std::filesystem::is_regular_file(matched, error)) return matched;
    tried += " fc-match \"" + fontconfig + "\"";
  }
  throw std::runtime_error("No font file for " + family + "; tried" + tried);
}

}  // namespace engine
