// The HTTPS front of the leaderboard: loads the certificate, opens the store and serves the
// game's operations, a worker thread for each connection, until stopped.
#pragma once

#include "apps/leaderboard-server/ResultStore.h"
#include "apps/leaderboard-server/ServerConfig.h"

#include <memory>
#include <string>
#include <thread>

namespace leaderboard_server {

class GuardedSslServer;

class LeaderboardServer {
 public:
  // Throws std::runtime_error with a readable reason when a file cannot be used.
  explicit LeaderboardServer(const ServerConfig& config);
  ~LeaderboardServer();
  LeaderboardServer(const LeaderboardServer&) = delete;
  LeaderboardServer& operator=(const LeaderboardServer&) = delete;

  // Binds the port and starts serving in the background; returns the bound port.
  int Start();
  // Finishes the requests under way and releases the port; safe to call twice.
  void Stop();

  // "https://address:port/api/users/", the base URL the game is given.
  std::string BaseUrl() const;

 private:
  std::string _bindAddress;
  int _requestedPort;
  int _port = 0;
  std::unique_ptr<ResultStore> _store;
  std::unique_ptr<GuardedSslServer> _server;
  std::thread _listener;
};

}  // namespace leaderboard_server
