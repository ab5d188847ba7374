// A throw-away PostgreSQL cluster for tests: initdb into a temporary folder, served on a Unix
// socket in that folder only, stopped and removed when the object goes. The server refuses to run
// as root, so under root the cluster belongs to the `postgres` user of Debian's package.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace vorn_test {

class PostgresCluster {
 public:
  // Throws std::runtime_error with the server's log when the cluster does not come up.
  PostgresCluster();
  ~PostgresCluster();
  PostgresCluster(const PostgresCluster&) = delete;
  PostgresCluster& operator=(const PostgresCluster&) = delete;

  // A new empty database; returns its name.
  std::string CreateDatabase();
  // The URI of `database` for `user` (no password: the socket trusts local users).
  std::string Uri(const std::string& database, const std::string& user = kSuperuser) const;
  // Runs `sql` in `database` as the superuser; returns what psql printed, unaligned, tuples only.
  std::string Sql(const std::string& database, const std::string& sql) const;

  void Stop();
  void Start();

  static constexpr const char* kSuperuser = "vorn";

 private:
  // Runs a server program, as the cluster's owner when the test runs as root.
  void RunAsOwner(const std::string& program, std::vector<std::string> arguments) const;

  std::filesystem::path _folder;
  std::filesystem::path _bin;
  int _databases = 0;
};

// One cluster for the whole test process, started on first use.
PostgresCluster& SharedPostgresCluster();

// True when VORN_TEST_STORE asks the server suites to run on PostgreSQL instead of SQLite.
bool TestsUsePostgres();

}  // namespace vorn_test
