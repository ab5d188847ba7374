// What the leaderboard server needs to run: where it listens, its files and its token.
#pragma once

#include "apps/leaderboard-server/ServerTime.h"

#include <filesystem>
#include <string>

namespace leaderboard_server {

struct ServerConfig {
  std::string bindAddress = "127.0.0.1";
  int port = 8443;  // 0 picks a free port
  std::filesystem::path databasePath = "leaderboard.db";
  std::filesystem::path certificatePath;
  std::filesystem::path keyPath;
  std::string token;  // the whole Authorization header value the game sends; never logged
  ServerClock clock = SystemClock();
};

}  // namespace leaderboard_server
