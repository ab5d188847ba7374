// The leaderboard's tables in PostgreSQL, moved to the newest version this server knows when it
// starts. Several instances starting together migrate once: each waits for the others' lock.
#pragma once

#include "apps/leaderboard-server/PostgresConnection.h"

namespace leaderboard_server {

// Throws std::runtime_error with one readable line when the schema is newer than this server's,
// or when the database user may not create or use the tables.
void MigratePostgresSchema(PostgresConnection& db);

// The version MigratePostgresSchema leaves the database at.
int LatestPostgresSchemaVersion();

}  // namespace leaderboard_server
