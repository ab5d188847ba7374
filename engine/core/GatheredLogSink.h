// A log destination for a process that logs every request: lines are gathered in memory and a
// thread of its own writes them out in one write a few dozen times a second, so a line costs its
// caller neither a write nor waking another thread. What is gathered is written when it goes.
#pragma once

#include <spdlog/sinks/base_sink.h>

#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <stop_token>
#include <string>
#include <thread>

namespace engine {

class GatheredLogSink final : public spdlog::sinks::base_sink<std::mutex> {
 public:
  explicit GatheredLogSink(std::FILE* file);
  ~GatheredLogSink() override;

 protected:
  void sink_it_(const spdlog::details::log_msg& message) override;
  // Asks the writer to write now; it does so soon after, not before this returns.
  void flush_() override;

 private:
  void WriteUntilStopped(std::stop_token stop);

  std::FILE* _file;
  std::string _gathered;  // guarded by the sink's mutex
  std::condition_variable_any _wake;
  std::condition_variable_any _room;
  std::jthread _writer;  // last, so it starts after the members it uses
};

}  // namespace engine
