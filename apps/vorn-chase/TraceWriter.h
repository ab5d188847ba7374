// Writes the trace of a headless or window run: one JSON line every N frames with the run's state
// and every log line written since the previous entry. The same seed and input give the same file
// byte for byte.
#pragma once

#include <filesystem>
#include <fstream>

#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace vorn_app {

class TraceWriter {
 public:
  // Throws std::runtime_error when the file cannot be created.
  TraceWriter(const std::filesystem::path& file, long long everyFrames);

  // Called after each frame; writes an entry on every N-th frame but the last, whose entry is
  // Finish's.
  void AfterFrame(engine::Application& app, bool lastFrame);
  // Writes the entry of the last frame, and flushes. Called after the quit steps, so that the
  // entry shows what the quit booked and saved.
  void Finish(engine::Application& app);

 private:
  void Write(engine::Application& app);

  std::ofstream _out;
  std::filesystem::path _file;
  long long _every;
  long long _lastWritten = -1;
  engine::LogCapture _log;  // lines since the previous entry
};

}  // namespace vorn_app
