// The platform log: plain text lines to stderr and, once a data directory is known, to vorn.log.
// Tests and the trace writer read back what was written, as written, through a capture.
#pragma once

#include <fmt/format.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

namespace Log {

void Write(LogLevel level, std::string_view text);
inline void Info(std::string_view text) { Write(LogLevel::Info, text); }
inline void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
inline void Error(std::string_view text) { Write(LogLevel::Error, text); }

template <typename... Args>
void Infof(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <typename... Args>
void Warningf(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <typename... Args>
void Errorf(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

// Bytes vorn.log grows to before it is renamed vorn.1.log (replacing the older one) and started
// afresh: the log keeps its latest lines and one old generation, never more.
inline constexpr std::size_t kLogFileBytes = std::size_t{4} << 20;
// Adds vorn.log in `directory` as a second destination (the file is appended to).
void OpenFile(const std::filesystem::path& directory, std::size_t maxBytes = kLogFileBytes);
// Back to stderr alone.
void CloseFile();
// From now on stderr is written by a thread of its own, in the order lines come, a few dozen times
// a second, and each call only adds its line to what that thread writes next: a server that logs
// every request keeps its request threads off a write that a busy disk can hold, and off waking
// another thread for every line. Lines not yet written are written when the process exits
// normally.
void WriteInBackground();
// Writes out what is gathered now rather than at the next interval (a log read by someone else
// right after an exchange). Returns before the background thread has written it.
void Flush();
// Quiet mode keeps stderr for warnings and errors only (the game, tests, headless soak runs).
void SetConsoleLevel(LogLevel lowest);
// Lines on stderr and in vorn.log go through `mask` first (the game hides e-mail addresses
// there); captures keep the lines as written. An empty function shows lines unchanged.
void SetMask(std::function<std::string(std::string_view)> mask);
// `text` as stderr and vorn.log show it, for other files that show log lines (the trace).
std::string Masked(std::string_view text);

}  // namespace Log

// Collects every line written while it lives; captures nest.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogLine>& Lines() const { return _lines; }
  // Lines written since the last call, then forgets them.
  std::vector<LogLine> Take();
  bool Contains(std::string_view text) const;
  int Count(std::string_view text) const;

 private:
  friend void Log::Write(LogLevel, std::string_view);
  std::vector<LogLine> _lines;
};

}  // namespace engine
