#include "apps/leaderboard-server/ResultStore.h"

#include "apps/leaderboard-server/PostgresResultStore.h"
#include "apps/leaderboard-server/SqliteResultStore.h"

namespace leaderboard_server {
namespace {

// Each instance holds this many server processes of the database; N instances need N times as
// many below PostgreSQL's max_connections (100 by default).
constexpr size_t kPostgresConnections = 16;

}  // namespace

bool IsPostgresUri(std::string_view database) {
  return database.starts_with("postgresql://") || database.starts_with("postgres://");
}

std::unique_ptr<ResultStore> OpenResultStore(const std::string& database) {
  if (IsPostgresUri(database)) {
    return std::make_unique<PostgresResultStore>(database, kPostgresConnections);
  }
  return std::make_unique<SqliteResultStore>(database);
}

}  // namespace leaderboard_server
