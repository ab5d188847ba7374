// What the leaderboard server needs to run: where it listens, its files, its token and the limits
// it holds clients to.
#pragma once

#include "apps/leaderboard-server/ConnectionLimits.h"
#include "apps/leaderboard-server/RateLimiter.h"
#include "apps/leaderboard-server/ServerTime.h"

#include <filesystem>
#include <string>
#include <vector>

namespace leaderboard_server {

struct ServerConfig {
  std::string bindAddress = "127.0.0.1";
  int port = 8443;  // 0 picks a free port
  std::string database = "leaderboard.db";  // a SQLite file or a postgresql:// URI, no password
  std::filesystem::path certificatePath;
  std::filesystem::path keyPath;
  std::string token;  // the whole Authorization header value the game sends; never logged
  ServerClock clock = SystemClock();
  ConnectionLimits connections;
  // A game uploads one result a run and resends a pending one every 20 s; an address may be a
  // whole carrier's players behind one NAT.
  RateLimit uploadsPerAddress{.burst = 120, .perMinute = 60};
  RateLimit uploadsPerPlayer{.burst = 10, .perMinute = 10};
  // Web pages that may call the server from a browser, by origin ("https://host[:port]").
  std::vector<std::string> allowedOrigins;
  // Lists and ranks, ten times the uploads: a player looks at a few lists a run, and a
  // neighbour list costs the store far more than its request costs a client.
  RateLimit readsPerAddress{.burst = 1200, .perMinute = 600};
};

}  // namespace leaderboard_server
