#include "apps/leaderboard-server/PostgresSchema.h"

#include "engine/core/Log.h"

#include <fmt/format.h>

#include <array>
#include <stdexcept>

namespace leaderboard_server {
namespace {

// Only ever appended to: step N brings a database from version N to N + 1. A board lists players
// by score, highest first; ties go to the result stored first (the lower identifier).
constexpr std::array kMigrations{
    R"sql(
CREATE TABLE results(
  id bigint GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
  email text NOT NULL,
  score bigint NOT NULL,
  post_stamp text NOT NULL,
  UNIQUE(email, score, post_stamp));
CREATE TABLE standings(
  board text NOT NULL,
  email text NOT NULL,
  result_id bigint NOT NULL REFERENCES results(id),
  score bigint NOT NULL,
  post_stamp text NOT NULL,
  PRIMARY KEY(board, email));
CREATE INDEX standings_by_rank ON standings(board, score DESC, result_id);
)sql",
    // The transaction that last wrote a row, so an instance can fetch what changed since it looked.
    R"sql(
ALTER TABLE standings ADD COLUMN changed xid8 NOT NULL DEFAULT pg_current_xact_id();
CREATE INDEX standings_by_change ON standings(board, changed);
)sql",
};

// Any number shared by every instance; it only has to differ from other applications' locks.
constexpr std::int64_t kMigrationLock = 0x566f726e4c42;  // "VornLB"

// One privilege a call: given several, has_table_privilege is true when any one is held.
const char* const kRights =
    "SELECT has_table_privilege('results', 'SELECT') AND has_table_privilege('results', 'INSERT') "
    "AND has_table_privilege('standings', 'SELECT') AND "
    "has_table_privilege('standings', 'INSERT') AND has_table_privilege('standings', 'UPDATE')";

int SchemaVersion(PostgresConnection& db) {
  if (db.Query("SELECT to_regclass('leaderboard_schema') IS NULL", {}).Text(0, 0) == "t") {
    db.Execute("CREATE TABLE leaderboard_schema(version integer NOT NULL)");
    db.Execute("INSERT INTO leaderboard_schema VALUES(0)");
  }
  return static_cast<int>(db.Query("SELECT version FROM leaderboard_schema", {}).Int(0, 0));
}

}  // namespace

int LatestPostgresSchemaVersion() {
  return static_cast<int>(kMigrations.size());
}

void MigratePostgresSchema(PostgresConnection& db) {
  int version = 0;
  try {
    db.Execute("BEGIN");
    // Held to the end of the transaction; a second instance waits here, then finds the work done.
    db.Query("SELECT pg_advisory_xact_lock($1)", {std::to_string(kMigrationLock)});
    version = SchemaVersion(db);
    for (int step = version; step < LatestPostgresSchemaVersion(); ++step) {
      db.Execute(kMigrations[static_cast<size_t>(step)]);
      engine::Log::Infof("PostgreSQL schema moved to version {}", step + 1);
    }
    if (version < LatestPostgresSchemaVersion()) {
      db.Query("UPDATE leaderboard_schema SET version = $1",
               {std::to_string(LatestPostgresSchemaVersion())});
    }
    db.Execute("COMMIT");
  } catch (const std::exception& error) {
    if (!db.IsBroken()) db.Execute("ROLLBACK");
    throw std::runtime_error(fmt::format("cannot set up the leaderboard tables: {}", error.what()));
  }
  if (version > LatestPostgresSchemaVersion()) {
    throw std::runtime_error(fmt::format(
        "the PostgreSQL schema is at version {}, newer than this server's {}: run a newer "
        "leaderboard-server",
        version, LatestPostgresSchemaVersion()));
  }
  if (db.Query(kRights, {}).Text(0, 0) != "t") {
    throw std::runtime_error(
        "the PostgreSQL user lacks rights on the leaderboard tables: it needs SELECT and INSERT on "
        "results, SELECT, INSERT and UPDATE on standings");
  }
}

}  // namespace leaderboard_server
