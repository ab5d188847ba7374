// The real analytics back end: one JSON object per line appended to a file, each line with a
// single write so that a crash never leaves half a line.
#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>

#include "engine/platform/AnalyticsBackend.h"

namespace engine {

class FileAnalytics : public AnalyticsBackend {
 public:
  // Bytes the file grows to before it is renamed `<stem>.1<extension>` (replacing the older
  // one) and started afresh, as vorn.log is: a long session keeps its latest events, not all.
  static constexpr std::size_t kFileBytes = std::size_t{4} << 20;

  // Event times count from here, the start of the session.
  explicit FileAnalytics(std::filesystem::path file, std::size_t maxBytes = kFileBytes);
  ~FileAnalytics() override;
  FileAnalytics(const FileAnalytics&) = delete;
  FileAnalytics& operator=(const FileAnalytics&) = delete;

  // Opens the file for appending; events before this are dropped with a warning.
  void Initialize() override;
  // Appends {"time": seconds since start, "wall": UTC time, "event": id, "value": value}.
  void DesignEvent(const std::string& id, float value) override;

 private:
  // Moves the full file to the older generation and opens a new one.
  void Rotate();

  std::filesystem::path _file;
  std::size_t _maxBytes;
  std::size_t _bytes = 0;  // in the open file
  std::chrono::steady_clock::time_point _start;
  int _fd = -1;
  bool _warned = false;  // one warning while events cannot be written, not one per event
};

}  // namespace engine
