// The trace of a web run: with ?trace=N in the page's address, every N-th frame's entry (the same
// JSON as --trace writes) goes to the browser's console as one line starting with "trace ".
#pragma once

#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace vorn_app {

class ConsoleTrace {
 public:
  explicit ConsoleTrace(long long everyFrames) : _every(everyFrames) {}
  void AfterFrame(engine::Application& app);

 private:
  long long _every;
  engine::LogCapture _log;  // lines since the previous entry
};

}  // namespace vorn_app
