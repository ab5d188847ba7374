// A leaderboard server running in this process on a free loopback port, with its own certificate,
// database (see TestDatabase.h) and a clock the test sets; clients trust only that certificate.
#pragma once

#include "apps/leaderboard-server/LeaderboardServer.h"
#include "engine/core/Log.h"
#include "tests/apps/leaderboard-server/TestCertificate.h"
#include "tests/apps/leaderboard-server/TestDatabase.h"

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace leaderboard_server::testing {

inline constexpr const char* kTestToken = "c2VydmVyLXRlc3QtdG9rZW4hIQ==";

// UTC seconds the server reads as "now"; starts at 2026-12-23T09:00:00 server time.
class TestClock {
 public:
  void SetUtc(std::chrono::sys_seconds time) { _seconds->store(time.time_since_epoch().count()); }
  ServerClock Clock() const {
    return [seconds = _seconds] {
      return std::chrono::system_clock::time_point(std::chrono::seconds(seconds->load()));
    };
  }

 private:
  std::shared_ptr<std::atomic<std::int64_t>> _seconds = std::make_shared<std::atomic<std::int64_t>>(
      std::chrono::sys_days(std::chrono::year{2026} / 12 / 23).time_since_epoch() /
          std::chrono::seconds(1) +
      6 * 3600);
};

class TestServer {
 public:
  // `configure` changes the test configuration (limits, deadlines) before the server starts.
  explicit TestServer(std::function<void(ServerConfig&)> configure = {})
      : _configure(std::move(configure)) {
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);  // each request logs a line
    Start();
  }

  // Stops and starts again on the same database, as a redeploy would.
  void Restart() {
    _server.reset();
    Start();
  }

  std::unique_ptr<httplib::SSLClient> Client() const {
    auto client = std::make_unique<httplib::SSLClient>("127.0.0.1", _port);
    client->set_ca_cert_path(_certificate.certificate.c_str());
    client->enable_server_certificate_verification(true);
    client->set_tcp_nodelay(true);  // as the game's client; otherwise each POST waits on an ACK
    return client;
  }

  // A client that sends the right token on every request.
  std::unique_ptr<httplib::SSLClient> AuthorizedClient() const {
    auto client = Client();
    client->set_default_headers({{"Authorization", kTestToken}});
    return client;
  }

  int Port() const { return _port; }

  TestClock clock;

 private:
  void Start() {
    ServerConfig config;
    config.port = 0;
    config.database = _database;
    config.certificatePath = _certificate.certificate;
    config.keyPath = _certificate.key;
    config.token = kTestToken;
    config.clock = clock.Clock();
    if (_configure) _configure(config);
    _server.emplace(config);
    _port = _server->Start();
  }

  std::function<void(ServerConfig&)> _configure;
  TestCertificate _certificate;
  std::string _database = TestDatabase(_certificate.folder);
  std::optional<LeaderboardServer> _server;
  int _port = 0;
};

}  // namespace leaderboard_server::testing
