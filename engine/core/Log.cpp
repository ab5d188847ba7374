/*
 * Sends each log line to the console logger, to an optional file and to the captures alive at that
 * moment. All of them hang off one shared Sinks object, which the setup calls change and Write
 * reads. The mask applies to the console and the file, while captures receive the raw text
 * whatever the console level.
 */
#include "engine/core/Log.h"

#ifndef __EMSCRIPTEN__
#include "engine/core/GatheredLogSink.h"
#endif

#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <memory>

namespace engine {
namespace {

struct Sinks {
  bool background = false;
  std::shared_ptr<spdlog::logger> console = spdlog::stderr_color_mt("vorn");
  std::shared_ptr<spdlog::logger> file;
  std::function<std::string(std::string_view)> mask;
  std::vector<LogCapture*> captures;

  Sinks() { console->set_pattern("%^%l%$: %v"); }
};

Sinks& State() {
  // Built on first use, so a line logged during static initialisation already finds its console.
  static Sinks sinks;
  return sinks;
}

spdlog::level::level_enum ToSpd(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return spdlog::level::info;
    case LogLevel::Warning: return spdlog::level::warn;
    case LogLevel::Error: return spdlog::level::err;
  }
  return spdlog::level::info;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
  Sinks& sinks = State();
  const spdlog::level::level_enum spdLevel = ToSpd(level);
  const bool toConsole = sinks.console->should_log(spdLevel);
  if (toConsole || sinks.file) {
    // The mask runs once per line and only if a destination will show it. It must not log itself:
    // Write would call it again for that line, without end.
    const std::string shown = sinks.mask ? sinks.mask(text) : std::string(text);
    if (toConsole) sinks.console->log(spdLevel, shown);
    if (sinks.file) sinks.file->log(spdLevel, shown);
  }
  for (LogCapture* capture : sinks.captures) capture->_lines.push_back({level, std::string(text)});
}

void Log::OpenFile(const std::filesystem::path& directory, std::size_t maxBytes) {
  Sinks& sinks = State();
  spdlog::drop("vorn-file");
  constexpr std::size_t kOldGenerations = 1;
  auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_mt>(
      (directory / "vorn.log").string(), maxBytes, kOldGenerations);
  sinks.file = std::make_shared<spdlog::logger>("vorn-file", sink);
  sinks.file->set_pattern("%Y-%m-%d %H:%M:%S.%e %l: %v");
  // Info is the lowest level written here, so every line in the file is flushed as it is logged.
  sinks.file->flush_on(spdlog::level::info);
}

void Log::CloseFile() {
  State().file.reset();
  spdlog::drop("vorn-file");
}

void Log::WriteInBackground() {
#ifndef __EMSCRIPTEN__  // a page has no threads: its lines go straight to the console
  Sinks& sinks = State();
  // A repeated call keeps the existing writer thread.
  if (sinks.background) return;
  sinks.background = true;
  auto gathered =
      std::make_shared<spdlog::logger>("vorn", std::make_shared<GatheredLogSink>(stderr));
  gathered->set_pattern("%l: %v");
  // Carries over a level set earlier; a quiet console stays quiet after the switch.
  gathered->set_level(sinks.console->level());
  sinks.console = std::move(gathered);
#endif
}

void Log::SetConsoleLevel(LogLevel lowest) { State().console->set_level(ToSpd(lowest)); }

void Log::SetMask(std::function<std::string(std::string_view)> mask) {
  State().mask = std::move(mask);
}

// Registers its own address, so a capture must stay where it was built until its destructor takes
// the pointer out.
LogCapture::LogCapture() { State().captures.push_back(this); }

LogCapture::~LogCapture() { std::erase(State().captures, this); }

std::vector<LogLine> LogCapture::Take() { return std::exchange(_lines, {}); }

bool LogCapture::Contains(std::string_view text) const { return Count(text) > 0; }

// Matches whole lines only: after "disk full" is logged, Count("disk") is 0 and Count("disk full")
// is 1. Contains follows the same rule.
int LogCapture::Count(std::string_view text) const {
  return static_cast<int>(std::count_if(_lines.begin(), _lines.end(),
                                        [&](const LogLine& line) { return line.text == text; }));
}

}  // namespace engine
