/*
 * Runs queued jobs on worker threads. enqueue starts them on demand and shutdown joins them. One
 * mutex guards the shared state and is released while a job runs.
 */
#include "apps/leaderboard-server/ConnectionThreads.h"

#include <system_error>

namespace leaderboard_server {

ConnectionThreads::ConnectionThreads(size_t maxThreads) : _maxThreads(maxThreads) {}

ConnectionThreads::~ConnectionThreads() {
  shutdown();
}

void ConnectionThreads::enqueue(std::function<void()> job) {
  std::lock_guard lock(_mutex);
  _jobs.push_back(std::move(job));
  // A notified worker still counts as idle until it wakes, so with one idle, a second queued job
  // starts a thread.
  if (_idle >= _jobs.size() || _threads.size() >= _maxThreads) {
    _queued.notify_one();
    return;
  }
  try {
    _threads.emplace_back([this] { Work(); });
  } catch (const std::system_error&) {
    _queued.notify_one();  // out of threads: the job waits for one of those running
  }
}

void ConnectionThreads::shutdown() {
  std::vector<std::thread> threads;
  {
    std::lock_guard lock(_mutex);
    _stopping = true;
    // Swapped out to join without the lock, which workers need to finish; a second call finds
    // none.
    threads.swap(_threads);
  }
  _queued.notify_all();
  for (std::thread& thread : threads) thread.join();
}

void ConnectionThreads::Work() {
  std::unique_lock lock(_mutex);
  for (;;) {
    ++_idle;
    _queued.wait(lock, [this] { return _stopping || !_jobs.empty(); });
    --_idle;
    // Reached only when stopping, after the queue has drained.
    if (_jobs.empty()) return;
    std::function<void()> job = std::move(_jobs.front());
    _jobs.pop_front();
    lock.unlock();
    job();
    lock.lock();
  }
}

}  // namespace leaderboard_server
