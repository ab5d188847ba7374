/*
 * Turns each design event into a line of JSON and appends it to a file that is kept under a size
 * limit. Initialize() has to run first; it opens the descriptor that DesignEvent() writes to and
 * that Rotate() swaps for a new one. The byte count follows the open file, and an event that would
 * push it past the limit makes DesignEvent() rotate before writing. Trouble with the file is
 * logged and the event lost; nothing is reported to the caller.
 */
#include "engine/platform/FileAnalytics.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/Log.h"

namespace engine {
namespace {

// "2025-01-31T18:04:05.123Z"
std::string UtcNow() {
  using namespace std::chrono;
  auto now = system_clock::now();
  std::time_t seconds = system_clock::to_time_t(now);
  // The part of the second that tm cannot hold: 1738346645123 ms since the epoch leaves 123.
  auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
  std::tm utc{};
  ::gmtime_r(&seconds, &utc);
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", utc.tm_year + 1900,
                     utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, millis);
}

}  // namespace

FileAnalytics::FileAnalytics(std::filesystem::path file, std::size_t maxBytes)
    : _file(std::move(file)), _maxBytes(maxBytes), _start(std::chrono::steady_clock::now()) {}

FileAnalytics::~FileAnalytics() {
  if (_fd >= 0) ::close(_fd);
}

void FileAnalytics::Initialize() {
  // A second call keeps the open file and its count.
  if (_fd >= 0) return;
  _fd = ::open(_file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
  if (_fd < 0) {
    Log::Errorf("Analytics file {} could not be opened: {}", _file.string(), std::strerror(errno));
    return;
  }
  struct stat status {};
  // Counts what earlier sessions left in the file, so the limit holds across runs and not just
  // within one.
  _bytes = ::fstat(_fd, &status) == 0 ? static_cast<std::size_t>(status.st_size) : 0;
  _warned = false;
}

void FileAnalytics::Rotate() {
  ::close(std::exchange(_fd, -1));
  // `events.log` becomes `events.1.log` in the same folder; rename() replaces a file already
  // there.
  std::filesystem::path older = _file.parent_path() / _file.stem();
  older += ".1" + _file.extension().string();
  if (::rename(_file.c_str(), older.c_str()) != 0)
    Log::Warningf("Analytics file {} could not be moved to {}: {}", _file.string(), older.string(),
                  std::strerror(errno));
  // Opens by the original name, which creates a fresh file once the old one has been moved away.
  Initialize();
}

void FileAnalytics::DesignEvent(const std::string& id, float value) {
  if (_fd < 0) {
    if (!std::exchange(_warned, true)) {
      Log::Warningf("Analytics event {} dropped: the analytics file is not open", id);
    }
    return;
  }
  nlohmann::ordered_json event;
  // From the steady clock, so a change of the system time does not bend the distance between
  // events; the wall time is there to place the session.
  event["time"] = std::chrono::duration<double>(std::chrono::steady_clock::now() - _start).count();
  event["wall"] = UtcNow();
  event["event"] = id;
  event["value"] = value;
  // dump() escapes line breaks, so an id cannot split its line, and broken UTF-8 is replaced where
  // the default handling would throw.
  std::string line = event.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
  // With a limit of 100, a 20-byte line still fits after 80 bytes but rotates after 81. An empty
  // file takes a line of any length, as rotating would gain nothing.
  if (_bytes > 0 && _bytes + line.size() > _maxBytes) {
    Rotate();
    if (_fd < 0) return;
  }
  ssize_t written;
  do {
    written = ::write(_fd, line.data(), line.size());
  } while (written < 0 && errno == EINTR);
  // Bytes of a short write are in the file too, so they count.
  if (written > 0) _bytes += static_cast<std::size_t>(written);
  if (written != static_cast<ssize_t>(line.size()) && !std::exchange(_warned, true)) {
    Log::Errorf("Analytics event {} could not be written to {}: {}", id, _file.string(),
                written < 0 ? std::strerror(errno) : "short write");
  }
}

}  // namespace engine
