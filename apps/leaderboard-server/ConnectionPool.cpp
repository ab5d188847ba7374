/*
 * Opens every connection up front. Acquire lends one from the idle list, waiting if there is none,
 * and the lease's destructor puts it back and wakes one waiter. A lease refers to its pool, which
 * must outlive it.
 */
#include "apps/leaderboard-server/ConnectionPool.h"

namespace leaderboard_server {

ConnectionPool::Lease::Lease(ConnectionPool& pool, std::unique_ptr<SqliteConnection> connection)
    : _pool(pool), _connection(std::move(connection)) {}

ConnectionPool::Lease::~Lease() {
  {
    std::lock_guard lock(_pool._mutex);
    _pool._idle.push_back(std::move(_connection));
  }
  // Notified after the lock is released, so the woken thread need not wait for this one.
  _pool._returned.notify_one();
}

ConnectionPool::ConnectionPool(const std::filesystem::path& path, size_t size,
                               void (*prepare)(SqliteConnection&)) {
  for (size_t i = 0; i < size; ++i) {
    auto connection = std::make_unique<SqliteConnection>(path);
    prepare(*connection);
    _idle.push_back(std::move(connection));
  }
}

ConnectionPool::Lease ConnectionPool::Acquire() {
  std::unique_lock lock(_mutex);
  _returned.wait(lock, [this] { return !_idle.empty(); });
  auto connection = std::move(_idle.back());
  _idle.pop_back();
  return Lease(*this, std::move(connection));
}

}  // namespace leaderboard_server
