// A fixed set of SQLite connections to one database file, lent to one request thread at a time;
// WAL mode lets the readers among them run side by side.
#pragma once

#include "apps/leaderboard-server/SqliteConnection.h"

#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <vector>

namespace leaderboard_server {

class ConnectionPool {
 public:
  // Hands its connection back when it goes out of scope.
  class Lease {
   public:
    Lease(ConnectionPool& pool, std::unique_ptr<SqliteConnection> connection);
    ~Lease();
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;

    SqliteConnection& operator*() const { return *_connection; }
    SqliteConnection* operator->() const { return _connection.get(); }

   private:
    ConnectionPool& _pool;
    std::unique_ptr<SqliteConnection> _connection;
  };

  // `prepare` runs once on every new connection (pragmas).
  ConnectionPool(const std::filesystem::path& path, size_t size,
                 void (*prepare)(SqliteConnection&));

  // Waits while every connection is lent out.
  Lease Acquire();

 private:
  std::mutex _mutex;
  std::condition_variable _returned;
  std::vector<std::unique_ptr<SqliteConnection>> _idle;
};

}  // namespace leaderboard_server
