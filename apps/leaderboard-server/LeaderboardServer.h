// The HTTPS front of the leaderboard: loads the certificate, opens the store and serves the
// game's operations, connections on event loops and requests on a few workers, until stopped.
#pragma once

#include "apps/leaderboard-server/HttpAnswers.h"
#include "apps/leaderboard-server/RequestFrame.h"
#include "apps/leaderboard-server/ResultStore.h"
#include "apps/leaderboard-server/ServerConfig.h"

#include <memory>
#include <string>

namespace leaderboard_server {

class TlsFrontEnd;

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
  HttpAnswers _answers;
  AnsweredBeforeBody _answeredBeforeBody;
  std::unique_ptr<TlsFrontEnd> _frontEnd;
};

}  // namespace leaderboard_server
