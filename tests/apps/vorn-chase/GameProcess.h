// Starts the built game executable the way a player or CI would, in a temporary data folder.
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace vorn_test {

namespace fs = std::filesystem;

struct Outcome {
  int exitCode = -1;
  std::string output;  // stdout and stderr together
};

// Arguments are the test's own constants and temporary paths.
inline Outcome RunExecutable(const std::string& arguments) {
  const std::string command = std::string(VORN_CHASE_EXE) + " " + arguments + " 2>&1";
  Outcome outcome;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return outcome;
  char buffer[4096];
  for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) outcome.output.append(buffer, n);
  const int status = pclose(pipe);
  outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return outcome;
}

class TempDir {
 public:
  TempDir() {
    std::string pattern = (fs::temp_directory_path() / "vorn-chase-XXXXXX").string();
    _path = mkdtemp(pattern.data());
  }
  ~TempDir() { fs::remove_all(_path); }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const fs::path& path() const { return _path; }

 private:
  fs::path _path;
};

}  // namespace vorn_test
