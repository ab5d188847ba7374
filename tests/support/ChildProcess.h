// A built executable run as a child process with extra environment variables (settings such as a
// token never go on the command line) and its output in files; stopped when the object goes.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace vorn_test {

class ChildProcess {
 public:
  using Environment = std::vector<std::pair<std::string, std::string>>;

  ChildProcess(const std::string& executable, std::vector<std::string> arguments,
               const Environment& environment, const std::filesystem::path& out,
               const std::filesystem::path& err) {
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    constexpr int kAppend = O_WRONLY | O_CREAT | O_APPEND;
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, out.c_str(), kAppend, 0600);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, err.c_str(), kAppend, 0600);
    _pid = Spawn(executable, std::move(arguments), environment, files);
    posix_spawn_file_actions_destroy(&files);
  }
  ~ChildProcess() { Stop(); }
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // The exit code; -1 when the process was killed by a signal or, after `limit`, by this call.
  int Wait(std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!_exited && std::chrono::steady_clock::now() < deadline) {
      Reap(WNOHANG);
      if (!_exited) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (!_exited) {
      kill(_pid, SIGKILL);
      Reap(0);
      return -1;
    }
    return _exitCode;
  }

  // False once the process has ended, whether or not anyone waited for it.
  bool Running() {
    if (!_exited) Reap(WNOHANG);
    return !_exited;
  }

  // The processor time the process has used so far, all its threads together.
  std::chrono::duration<double> CpuTime() const {
    std::ifstream stat("/proc/" + std::to_string(_pid) + "/stat");
    std::string line;
    std::getline(stat, line);
    // The fields after the command name, which is in parentheses and may hold spaces.
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string field;
    for (int skipped = 0; skipped < 11; ++skipped) fields >> field;
    double user = 0, system = 0;
    fields >> user >> system;
    return std::chrono::duration<double>((user + system) / static_cast<double>(sysconf(_SC_CLK_TCK)));
  }

  // Starts `executable` with this process's environment and `environment` set over it, its
  // descriptors arranged by `files`. Spawned, not forked and then set up: between a fork and the
  // exec the child may only make async-signal-safe calls, since another thread of the test may
  // have held a lock (the allocator's, a stream's) at the fork, and setenv or freopen would then
  // wait for ever.
  static pid_t Spawn(const std::string& executable, std::vector<std::string> arguments,
                     const Environment& environment, const posix_spawn_file_actions_t& files) {
    std::vector<std::string> variables;
    for (char** variable = environ; *variable; ++variable) {
      const std::string_view entry(*variable);
      const std::string_view name = entry.substr(0, entry.find('='));
      const bool changed =
          std::any_of(environment.begin(), environment.end(),
                      [&](const auto& change) { return change.first == name; });
      if (!changed) variables.emplace_back(entry);
    }
    for (const auto& [name, value] : environment) variables.push_back(name + "=" + value);
    std::vector<char*> envp;
    for (std::string& variable : variables) envp.push_back(variable.data());
    envp.push_back(nullptr);
    std::vector<char*> argv{const_cast<char*>(executable.c_str())};
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawn(&pid, executable.c_str(), &files, nullptr, argv.data(), envp.data()) != 0)
      throw std::runtime_error("cannot start " + executable);
    return pid;
  }

  // Sends `signal` to the process while it runs.
  void Signal(int signal) const {
    if (_pid > 0 && !_exited) kill(_pid, signal);
  }

  // SIGTERM, then SIGKILL when the process has not ended within ten seconds.
  void Stop() {
    if (_pid <= 0 || _exited) return;
    kill(_pid, SIGTERM);
    Wait(std::chrono::seconds(10));
  }

 private:
  void Reap(int options) {
    int status = 0;
    if (waitpid(_pid, &status, options) != _pid) return;
    _exited = true;
    _exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  pid_t _pid = -1;
  bool _exited = false;
  int _exitCode = -1;
};

}  // namespace vorn_test
