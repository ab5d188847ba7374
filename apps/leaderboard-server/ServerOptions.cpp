#include "apps/leaderboard-server/ServerOptions.h"

namespace leaderboard_server {

void AddServerOptions(CLI::App& app, ServerConfig& config) {
  app.description("Vorn Chase leaderboard server (HTTPS, JSON, SQLite)");
  app.add_option("--port", config.port, "TCP port; 0 picks a free one")
      ->envname("LEADERBOARD_PORT")
      ->check(CLI::Range(0, 65535))
      ->capture_default_str();
  app.add_option("--bind", config.bindAddress, "address to listen on")
      ->envname("LEADERBOARD_BIND")
      ->capture_default_str();
  app.add_option("--db", config.databasePath, "SQLite database file, created when missing")
      ->envname("LEADERBOARD_DB")
      ->capture_default_str();
  app.add_option("--cert", config.certificatePath, "PEM certificate")
      ->envname("LEADERBOARD_CERT")
      ->required();
  app.add_option("--key", config.keyPath, "PEM private key")
      ->envname("LEADERBOARD_KEY")
      ->required();
  app.add_option("--token", config.token, "the Authorization value clients must send")
      ->envname("LEADERBOARD_TOKEN")
      ->required();
}

}  // namespace leaderboard_server
