/*
 * Wraps SQLite calls so that failures reported through Fail become exceptions, with a full disk
 * kept apart as StoreUnavailable. A connection prepares each SQL text once and lends the statement
 * out through SqliteQuery, which resets it after use. Transactions run their control statements on
 * the same connection and roll back on destruction unless committed. The flag that limits
 * full-disk logging is shared by all connections and cleared by a commit.
 */
#include "apps/leaderboard-server/SqliteConnection.h"

#include "apps/leaderboard-server/StoreUnavailable.h"
#include "engine/core/Log.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <atomic>
#include <stdexcept>

namespace leaderboard_server {
namespace {

// Writers queue behind each other for at most this long before a request fails.
constexpr int kBusyTimeoutMilliseconds = 5000;

// A full disk fails every write until it has room again: that is said once, not once a request.
std::atomic<bool> diskFullSaid = false;

[[noreturn]] void Fail(sqlite3* db, std::string_view what) {
  const std::string message = fmt::format("SQLite: {}: {}", what, sqlite3_errmsg(db));
  // The low byte is the primary result code, so extended variants of SQLITE_FULL match too.
  if ((sqlite3_errcode(db) & 0xff) == SQLITE_FULL) {
    if (!diskFullSaid.exchange(true)) {
      engine::Log::Errorf("{}; uploads are answered 503 until it has room", message);
    }
    throw StoreUnavailable("the disk is full");
  }
  throw std::runtime_error(message);
}

}  // namespace

SqliteStatement::SqliteStatement(sqlite3* db, std::string_view sql) : _db(db) {
  if (sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT,
                         &_statement, nullptr) != SQLITE_OK) {
    // The destructor does not run after this throw, but a failed prepare leaves no statement to
    // finalize.
    Fail(db, "prepare");
  }
}

SqliteStatement::~SqliteStatement() {
  sqlite3_finalize(_statement);
}

SqliteStatement& SqliteStatement::Bind(int index, std::int64_t value) {
  if (sqlite3_bind_int64(_statement, index, value) != SQLITE_OK) Fail(_db, "bind");
  return *this;
}

SqliteStatement& SqliteStatement::Bind(int index, std::string_view text) {
  // SQLITE_TRANSIENT makes SQLite copy the text, so callers may bind temporaries, as LoadDayBoard
  // does with its day limits.
  if (sqlite3_bind_text(_statement, index, text.data(), static_cast<int>(text.size()),
                        SQLITE_TRANSIENT) != SQLITE_OK) {
    Fail(_db, "bind");
  }
  return *this;
}

bool SqliteStatement::Step() {
  const int result = sqlite3_step(_statement);
  if (result == SQLITE_ROW) return true;
  if (result == SQLITE_DONE) return false;
  Fail(_db, "step");
}

std::int64_t SqliteStatement::Int(int column) const {
  return sqlite3_column_int64(_statement, column);
}

std::string SqliteStatement::Text(int column) const {
  // The text is fetched before its length, since fetching may convert the value and change its
  // byte count. SQL NULL reads as an empty string.
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_statement, column));
  return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(_statement, column)))
              : std::string();
}

void SqliteStatement::Reset() {
  // The result is ignored because it only repeats an error Step has already thrown. A reset keeps
  // the bindings, hence the separate clear.
  sqlite3_reset(_statement);
  sqlite3_clear_bindings(_statement);
}

SqliteConnection::SqliteConnection(const std::filesystem::path& path) {
  // NOMUTEX turns off SQLite's own locking of the connection, so callers must keep two threads
  // from using one at the same time.
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
  if (sqlite3_open_v2(path.c_str(), &_db, flags, nullptr) != SQLITE_OK) {
    // A failed open can still hand back a handle that must be closed; its message is copied first,
    // as closing frees it.
    const std::string message = _db ? sqlite3_errmsg(_db) : "out of memory";
    sqlite3_close(_db);
    throw std::runtime_error(fmt::format("SQLite: cannot open {}: {}", path.string(), message));
  }
  sqlite3_busy_timeout(_db, kBusyTimeoutMilliseconds);
}

SqliteConnection::~SqliteConnection() {
  // sqlite3_close refuses while prepared statements remain, so the cache goes first.
  _statements.clear();
  if (sqlite3_close(_db) != SQLITE_OK) engine::Log::Warning("SQLite: connection closed late");
}

void SqliteConnection::Execute(const std::string& sql) {
  if (sqlite3_exec(_db, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
    Fail(_db, "execute");
  }
}

SqliteQuery SqliteConnection::Query(const std::string& sql) {
  auto found = _statements.find(sql);
  if (found == _statements.end()) {
    found = _statements.emplace(sql, std::make_unique<SqliteStatement>(_db, sql)).first;
  }
  // The map owns statements by pointer, so this reference survives later insertions. Two live
  // queries with the same SQL would share one statement.
  return SqliteQuery(*found->second);
}

bool SqliteConnection::InTransaction() const {
  return sqlite3_get_autocommit(_db) == 0;
}

std::int64_t SqliteConnection::Changes() const {
  return sqlite3_changes64(_db);
}

std::int64_t SqliteConnection::LastInsertId() const {
  return sqlite3_last_insert_rowid(_db);
}

void SqliteConnection::SyncDatabaseFile() {
  sqlite3_file* file = nullptr;
  if (sqlite3_file_control(_db, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK ||
      file == nullptr || file->pMethods == nullptr) {
    Fail(_db, "find the database file");
  }
  if (file->pMethods->xSync(file, SQLITE_SYNC_NORMAL) != SQLITE_OK) Fail(_db, "sync");
}

SqliteTransaction::SqliteTransaction(SqliteConnection& connection, Kind kind)
    : _connection(connection) {
  _connection.Execute(kind == Kind::Write ? "BEGIN IMMEDIATE" : "BEGIN");
}

SqliteTransaction::~SqliteTransaction() {
  // A failed write (a full disk) may have rolled the transaction back already.
  if (_done || !_connection.InTransaction()) return;
  // An exception leaving a destructor would end the process, so a failed rollback is only logged.
  try {
    _connection.Execute("ROLLBACK");
  } catch (const std::exception& error) {
    engine::Log::Errorf("{}", error.what());
  }
}

void SqliteTransaction::Commit() {
  _connection.Execute("COMMIT");
  // Set only after COMMIT succeeds, so a failed one is still rolled back by the destructor if the
  // transaction is open.
  _done = true;
  diskFullSaid = false;
}

}  // namespace leaderboard_server
