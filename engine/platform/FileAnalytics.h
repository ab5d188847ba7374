// The real analytics back end: one JSON object per line appended to a file, each line with a
// single write so that a crash never leaves half a line.
#pragma once

#include <chrono>
#include <filesystem>

#include "engine/platform/AnalyticsBackend.h"

namespace engine {

class FileAnalytics : public AnalyticsBackend {
 public:
  // Event times count from here, the start of the session.
  explicit FileAnalytics(std::filesystem::path file);
  ~FileAnalytics() override;
  FileAnalytics(const FileAnalytics&) = delete;
  FileAnalytics& operator=(const FileAnalytics&) = delete;

  // Opens the file for appending; events before this are dropped with a warning.
  void Initialize() override;
  // Appends {"time": seconds since start, "wall": UTC time, "event": id, "value": value}.
  void DesignEvent(const std::string& id, float value) override;

 private:
  std::filesystem::path _file;
  std::chrono::steady_clock::time_point _start;
  int _fd = -1;
  bool _warned = false;  // one warning while events cannot be written, not one per event
};

}  // namespace engine
