// A built executable run as a child process with extra environment variables (settings such as a
// token never go on the command line) and its output in files; stopped when the object goes.
#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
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
    _pid = fork();
    if (_pid < 0) throw std::runtime_error("fork failed");
    if (_pid == 0) {
      if (!freopen(out.c_str(), "a", stdout) || !freopen(err.c_str(), "a", stderr)) _exit(126);
      for (const auto& [name, value] : environment) setenv(name.c_str(), value.c_str(), 1);
      std::vector<char*> argv{const_cast<char*>(executable.c_str())};
      for (std::string& argument : arguments) argv.push_back(argument.data());
      argv.push_back(nullptr);
      execv(executable.c_str(), argv.data());
      _exit(127);
    }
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
