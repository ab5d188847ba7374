#include "engine/core/GatheredLogSink.h"

#include <chrono>
#include <utility>

namespace engine {
namespace {

// How long a line waits at most before it is written out.
constexpr std::chrono::milliseconds kWriteInterval{20};
// Past this the writer is woken early; past the bound a caller waits for it (a disk that stalls
// the writes must not let the log take the memory).
constexpr std::size_t kEarlyBytes = std::size_t{256} << 10;
constexpr std::size_t kMaxGatheredBytes = std::size_t{8} << 20;

}  // namespace

GatheredLogSink::GatheredLogSink(std::FILE* file)
    : _file(file), _writer([this](std::stop_token stop) { WriteUntilStopped(stop); }) {}

GatheredLogSink::~GatheredLogSink() {
  _writer.request_stop();
  _writer.join();
}

void GatheredLogSink::sink_it_(const spdlog::details::log_msg& message) {
  _room.wait(mutex_, [this] { return _gathered.size() < kMaxGatheredBytes; });
  spdlog::memory_buf_t line;
  formatter_->format(message, line);
  _gathered.append(line.data(), line.size());
  if (_gathered.size() >= kEarlyBytes) _wake.notify_one();
}

void GatheredLogSink::flush_() {
  _wake.notify_one();
}

void GatheredLogSink::WriteUntilStopped(std::stop_token stop) {
  std::string writing;
  for (bool last = false; !last;) {
    {
      std::unique_lock lock(mutex_);
      _wake.wait_for(lock, stop, kWriteInterval,
                     [this] { return _gathered.size() >= kEarlyBytes; });
      last = stop.stop_requested();
      writing.clear();
      std::swap(writing, _gathered);
    }
    _room.notify_all();
    if (!writing.empty()) {
      std::fwrite(writing.data(), 1, writing.size(), _file);
      std::fflush(_file);
    }
  }
}

}  // namespace engine
