// Thin ownership over one libpq connection and the statements prepared on it. Every failure
// becomes an exception that names PostgreSQL's message: StoreUnavailable when the database is out
// of reach or timed out (worth trying again later), std::runtime_error otherwise.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct pg_conn;
struct pg_result;

namespace leaderboard_server {

// The rows one statement returned.
class PostgresRows {
 public:
  explicit PostgresRows(pg_result* result);

  int Count() const;
  std::int64_t Int(int row, int column) const;
  std::string Text(int row, int column) const;

 private:
  struct Clear {
    void operator()(pg_result* result) const;
  };
  std::unique_ptr<pg_result, Clear> _result;
};

class PostgresConnection {
 public:
  // Connects at once; `uri` is checked with CheckPostgresUri first.
  explicit PostgresConnection(const std::string& uri);
  ~PostgresConnection();
  PostgresConnection(const PostgresConnection&) = delete;
  PostgresConnection& operator=(const PostgresConnection&) = delete;

  // Runs statements that bind nothing (schema, settings, transaction control).
  void Execute(const std::string& sql);
  // Prepares `sql` once for the life of the connection and runs it with `parameters` bound as text
  // ($1, $2, ... in order); nothing from a request is ever written into the SQL itself.
  PostgresRows Query(const std::string& sql, const std::vector<std::string>& parameters);
  // Runs `sql` once for each set of parameters, all in one transaction and one round trip (libpq's
  // pipeline mode); the rows of each run in order. On failure the transaction may be left open:
  // roll it back.
  std::vector<PostgresRows> QueryEachInOneTransaction(
      const std::string& sql, const std::vector<std::vector<std::string>>& parameterSets);
  // True once the link to the server is gone; the connection is then dropped, not reused.
  bool IsBroken() const;

 private:
  // The name of `sql` prepared on this connection, preparing it the first time.
  const std::string& Prepared(const std::string& sql);

  pg_conn* _db = nullptr;
  std::unordered_map<std::string, std::string> _prepared;  // SQL to statement name
};

// Throws std::runtime_error when `uri` does not parse or carries a password, which belongs in
// PGPASSWORD, a password file or a service file, never on a command line or in a log line.
void CheckPostgresUri(const std::string& uri);

}  // namespace leaderboard_server
