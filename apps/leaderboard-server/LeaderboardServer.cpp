#include "apps/leaderboard-server/LeaderboardServer.h"

#include "apps/leaderboard-server/ConnectionThreads.h"
#include "apps/leaderboard-server/GuardedSslServer.h"
#include "apps/leaderboard-server/LeaderboardRoutes.h"
#include "apps/leaderboard-server/LogText.h"
#include "engine/core/Log.h"

#include <fmt/format.h>

#include <sys/socket.h>

#include <chrono>
#include <stdexcept>

namespace leaderboard_server {
namespace {

// A connection holds its worker while it is open, kept alive or slow, so there is one for each
// connection; past this many, new ones wait for a connection to end (each has its deadlines).
constexpr size_t kMaxConnectionThreads = 2048;
// The library's default closes a kept-alive connection after 5 requests, so every fifth request of
// a busy client paid a new TLS handshake. An idle connection still frees its worker after the
// keep-alive timeout.
constexpr size_t kRequestsPerConnection = 1000;
constexpr int kStartWaitMilliseconds = 5000;

void RequireFile(const std::filesystem::path& path, std::string_view what) {
  if (path.empty()) throw std::runtime_error(fmt::format("no {} file given", what));
  if (!std::filesystem::is_regular_file(path)) {
    throw std::runtime_error(fmt::format("the {} file {} does not exist", what, path.string()));
  }
}

}  // namespace

LeaderboardServer::LeaderboardServer(const ServerConfig& config)
    : _bindAddress(config.bindAddress),
      _requestedPort(config.port),
      _store(OpenResultStore(config.database)) {
  if (config.token.empty()) throw std::runtime_error("no authorization token given");
  RequireFile(config.certificatePath, "certificate");
  RequireFile(config.keyPath, "key");
  _server = std::make_unique<GuardedSslServer>(config.certificatePath.c_str(),
                                               config.keyPath.c_str(), config.connections);
  if (!_server->is_valid()) {
    throw std::runtime_error(fmt::format("cannot use the certificate {} with the key {}",
                                         config.certificatePath.string(), config.keyPath.string()));
  }
  // Address reuse lets a restart take its port back at once; the library's default would also
  // let a second server share the port and split the game's requests between two databases.
  _server->set_socket_options([](socket_t socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  });
  // Answers go out in more than one write; waiting for acknowledgements between them costs tens of
  // milliseconds a request.
  _server->set_tcp_nodelay(true);
  _server->set_keep_alive_max_count(kRequestsPerConnection);
  _server->new_task_queue = [] { return new ConnectionThreads(kMaxConnectionThreads); };
  _server->set_exception_handler(
      [](const httplib::Request& request, httplib::Response& response, std::exception_ptr error) {
        std::string reason = "unknown error";
        try {
          std::rethrow_exception(error);
        } catch (const std::exception& e) {
          reason = e.what();
        } catch (...) {
        }
        engine::Log::Errorf("Failed {} {}: {}", EscapedForLog(request.method),
                            EscapedForLog(request.path), reason);
        response.status = 500;
        response.set_content(R"({"error":"internal error"})", "application/json");
      });
  AddLeaderboardRoutes(*_server, *_store, config);
  engine::Log::Infof("Leaderboard data in {}", config.database);
}

LeaderboardServer::~LeaderboardServer() {
  Stop();
}

int LeaderboardServer::Start() {
  _port = _server->Bind(_bindAddress, _requestedPort);
  if (_port <= 0) {
    throw std::runtime_error(fmt::format("cannot listen on {}:{}", _bindAddress, _requestedPort));
  }
  _listener = std::thread([this] { _server->listen_after_bind(); });
  // A stop that came before the accept loop runs would be missed and leave the join hanging.
  for (int waited = 0; !_server->is_running() && waited < kStartWaitMilliseconds; ++waited) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return _port;
}

void LeaderboardServer::Stop() {
  if (!_listener.joinable()) return;
  _server->stop();
  _listener.join();
}

std::string LeaderboardServer::BaseUrl() const {
  return fmt::format("https://{}:{}/api/users/", _bindAddress, _port);
}

}  // namespace leaderboard_server
