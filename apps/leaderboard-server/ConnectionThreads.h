// The server's connection workers: a thread for each open connection, started when one is
// needed and kept for the next, up to a ceiling. A slow client holds only its own thread, so
// a crowd of them leaves the others served; past the ceiling connections wait for a free one.
#pragma once

#include <httplib.h>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace leaderboard_server {

class ConnectionThreads : public httplib::TaskQueue {
 public:
  explicit ConnectionThreads(size_t maxThreads);
  ~ConnectionThreads() override;

  void enqueue(std::function<void()> job) override;
  // Runs what is queued, then joins every thread.
  void shutdown() override;

 private:
  void Work();

  const size_t _maxThreads;
  std::mutex _mutex;
  std::condition_variable _queued;
  std::deque<std::function<void()>> _jobs;
  std::vector<std::thread> _threads;
  size_t _idle = 0;
  bool _stopping = false;
};

}  // namespace leaderboard_server
