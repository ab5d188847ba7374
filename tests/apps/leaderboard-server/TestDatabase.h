// The database a server test runs on: a SQLite file in the test's folder or, when the suite runs
// on PostgreSQL (VORN_TEST_STORE=postgres), a new database in the process's throw-away cluster.
#pragma once

#include "tests/support/PostgresCluster.h"

#include <filesystem>
#include <string>

namespace leaderboard_server::testing {

inline std::string TestDatabase(const std::filesystem::path& folder) {
  if (vorn_test::TestsUsePostgres()) {
    auto& cluster = vorn_test::SharedPostgresCluster();
    return cluster.Uri(cluster.CreateDatabase());
  }
  return (folder / "leaderboard.db").string();
}

}  // namespace leaderboard_server::testing
