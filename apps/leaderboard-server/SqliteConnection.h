// Thin ownership over the sqlite3 C API: one connection, its cached prepared statements and a
// write transaction. Every failure becomes an exception that names SQLite's message.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace leaderboard_server {

class SqliteStatement {
 public:
  SqliteStatement(sqlite3* db, std::string_view sql);
  ~SqliteStatement();
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;

  // Indexes start at 1, as in SQL.
  SqliteStatement& Bind(int index, std::int64_t value);
  SqliteStatement& Bind(int index, std::string_view text);
  // Runs to the next row; false when there is none.
  bool Step();
  std::int64_t Int(int column) const;
  std::string Text(int column) const;
  // Forgets the last run and its bindings so the statement can be used again.
  void Reset();

 private:
  sqlite3* _db;
  sqlite3_stmt* _statement = nullptr;
};

// A cached statement in use; resetting it when the use ends closes its read snapshot, so the next
// query sees new writes and the WAL file can be checkpointed.
class SqliteQuery {
 public:
  explicit SqliteQuery(SqliteStatement& statement) : _statement(statement) {}
  ~SqliteQuery() { _statement.Reset(); }
  SqliteQuery(const SqliteQuery&) = delete;
  SqliteQuery& operator=(const SqliteQuery&) = delete;

  SqliteStatement* operator->() const { return &_statement; }
  SqliteStatement& operator*() const { return _statement; }

 private:
  SqliteStatement& _statement;
};

class SqliteConnection {
 public:
  explicit SqliteConnection(const std::filesystem::path& path);
  ~SqliteConnection();
  SqliteConnection(const SqliteConnection&) = delete;
  SqliteConnection& operator=(const SqliteConnection&) = delete;

  // Runs statements that bind nothing (schema, pragmas, transaction control).
  void Execute(const std::string& sql);
  // A statement prepared once for the life of the connection, ready to bind.
  SqliteQuery Query(const std::string& sql);
  bool InTransaction() const;
  std::int64_t Changes() const;
  std::int64_t LastInsertId() const;
  // Flushes what was written to the database file (not the WAL) to the disk.
  void SyncDatabaseFile();

 private:
  sqlite3* _db = nullptr;
  std::map<std::string, std::unique_ptr<SqliteStatement>, std::less<>> _statements;
};

// Rolled back unless committed. A write transaction takes the write lock up front (BEGIN
// IMMEDIATE), so two writers wait for each other instead of deadlocking; a read one only pins one
// snapshot for several queries.
class SqliteTransaction {
 public:
  enum class Kind { Read, Write };

  SqliteTransaction(SqliteConnection& connection, Kind kind);
  ~SqliteTransaction();
  SqliteTransaction(const SqliteTransaction&) = delete;
  SqliteTransaction& operator=(const SqliteTransaction&) = delete;

  void Commit();

 private:
  SqliteConnection& _connection;
  bool _done = false;
};

}  // namespace leaderboard_server
