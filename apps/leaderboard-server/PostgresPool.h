// At most a fixed number of PostgreSQL connections for one server instance, opened when first
// needed and opened again after the database restarted.
#pragma once

#include "apps/leaderboard-server/PostgresConnection.h"
#include "apps/leaderboard-server/StoreUnavailable.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace leaderboard_server {

class PostgresPool {
 public:
  // Hands its connection back when it goes out of scope, or drops it when it broke.
  class Lease {
   public:
    Lease(PostgresPool& pool, std::unique_ptr<PostgresConnection> connection);
    ~Lease();
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;

    PostgresConnection& operator*() const { return *_connection; }
    PostgresConnection* operator->() const { return _connection.get(); }

   private:
    PostgresPool& _pool;
    std::unique_ptr<PostgresConnection> _connection;
  };

  PostgresPool(std::string uri, size_t size);

  // Waits while every connection is lent out; throws StoreUnavailable when none frees in time or a
  // new one cannot be opened.
  Lease Acquire();

  // Runs `work(connection)`, once more on a new connection when the first one turned out to be
  // broken (the database restarted since it was last used). Only for work that may run twice:
  // every write of the store is idempotent, a resend being caught by its unique key.
  template <typename Work>
  auto Run(Work work) {
    for (int attempt = 0;; ++attempt) {
      Lease connection = Acquire();
      try {
        return work(*connection);
      } catch (const StoreUnavailable&) {
        if (attempt > 0 || !connection->IsBroken()) throw;
      }
    }
  }

 private:
  void Return(std::unique_ptr<PostgresConnection> connection);

  const std::string _uri;
  const size_t _size;
  std::mutex _mutex;
  std::condition_variable _returned;
  std::vector<std::unique_ptr<PostgresConnection>> _idle;
  size_t _open = 0;  // idle and lent out, together
};

}  // namespace leaderboard_server
