/*
 * Lends connections out under one mutex and takes them back through the lease's destructor. The
 * open count covers idle, lent and still connecting ones, and it bounds the pool. Waiters wake
 * when a connection comes back or a slot is freed.
 */
#include "apps/leaderboard-server/PostgresPool.h"

#include "engine/core/Log.h"

#include <chrono>

namespace leaderboard_server {
namespace {

// Longer than a statement may run, so a wait this long means the database is stuck.
constexpr std::chrono::seconds kAcquireTimeout{5};

}  // namespace

PostgresPool::Lease::Lease(PostgresPool& pool, std::unique_ptr<PostgresConnection> connection)
    : _pool(pool), _connection(std::move(connection)) {}

PostgresPool::Lease::~Lease() {
  _pool.Return(std::move(_connection));
}

PostgresPool::PostgresPool(std::string uri, size_t size) : _uri(std::move(uri)), _size(size) {}

PostgresPool::Lease PostgresPool::Acquire() {
  std::unique_lock lock(_mutex);
  if (!_returned.wait_for(lock, kAcquireTimeout,
                          [this] { return !_idle.empty() || _open < _size; })) {
    throw StoreUnavailable("PostgreSQL: every connection stayed busy");
  }
  if (!_idle.empty()) {
    auto connection = std::move(_idle.back());
    _idle.pop_back();
    return Lease(*this, std::move(connection));
  }
  // The slot is claimed before unlocking, so other threads can use the pool during a slow connect
  // without exceeding its size.
  ++_open;
  lock.unlock();
  try {
    return Lease(*this, std::make_unique<PostgresConnection>(_uri));
  } catch (...) {
    lock.lock();
    --_open;
    lock.unlock();
    _returned.notify_one();
    throw;
  }
}

void PostgresPool::Return(std::unique_ptr<PostgresConnection> connection) {
  // Outlives the lock below, so broken connections are closed after the mutex is released.
  std::vector<std::unique_ptr<PostgresConnection>> dropped;
  {
    std::lock_guard lock(_mutex);
    if (connection->IsBroken()) {
      // The others most likely lost the same server; each would fail one request more.
      dropped = std::move(_idle);
      _idle.clear();
      // The returned connection is not in the list yet, hence the one more: with 3 idle, 4 leave
      // the count, while those still lent out stay counted.
      _open -= dropped.size() + 1;
      dropped.push_back(std::move(connection));
    } else {
      _idle.push_back(std::move(connection));
    }
  }
  if (!dropped.empty()) {
    engine::Log::Warningf("PostgreSQL: lost the connection; {} will be opened again when needed",
                          dropped.size() == 1 ? "it" : "they");
  }
  _returned.notify_all();
}

}  // namespace leaderboard_server
