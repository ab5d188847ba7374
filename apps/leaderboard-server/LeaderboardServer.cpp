/*
 * Wires the server together: the constructor opens the store, checks the token and the TLS files,
 * registers the routes and hands the HTTP answers to the TLS front end. Serving begins with Start,
 * which keeps the bound port that BaseUrl prints. Stop goes straight to the front end, and the
 * destructor calls it too, so the front end is told to stop before the store behind its answers is
 * destroyed.
 */
#include "apps/leaderboard-server/LeaderboardServer.h"

#include "apps/leaderboard-server/LeaderboardRoutes.h"
#include "apps/leaderboard-server/LogText.h"
#include "apps/leaderboard-server/TlsFrontEnd.h"
#include "engine/core/Log.h"

#include <fmt/format.h>

#include <stdexcept>

namespace leaderboard_server {
namespace {

// The library's default closes a kept-alive connection after 5 requests, so every fifth request of
// a busy client paid a new TLS handshake. An idle connection still ends after the keep-alive
// timeout.
constexpr size_t kRequestsPerConnection = 1000;

void RequireFile(const std::filesystem::path& path, std::string_view what) {
  if (path.empty()) throw std::runtime_error(fmt::format("no {} file given", what));
  // Symbolic links are followed, so a link to a regular file passes, while a directory is refused.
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
  _answers.set_keep_alive_max_count(kRequestsPerConnection);
  // The routes turn bad requests, refusals and an unavailable store into answers themselves; any
  // other exception of theirs lands here, such as a PostgreSQL error that is not a passing one.
  // The log gets the reason, the client only a fixed text.
  _answers.set_exception_handler(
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
  // Has to come before the front end is built, which takes the returned check.
  _answeredBeforeBody = AddLeaderboardRoutes(_answers, *_store, config);
  // SQLite answers reads from memory; PostgreSQL's wait on the database, on a worker.
  _frontEnd = std::make_unique<TlsFrontEnd>(config.certificatePath, config.keyPath,
                                            config.connections, _answers, _answeredBeforeBody,
                                            !IsPostgresUri(config.database));
  engine::Log::Infof("Leaderboard data in {}", config.database);
}

LeaderboardServer::~LeaderboardServer() {
  Stop();
}

int LeaderboardServer::Start() {
  _port = _frontEnd->Start(_bindAddress, _requestedPort);
  if (_port <= 0) {
    throw std::runtime_error(fmt::format("cannot listen on {}:{}", _bindAddress, _requestedPort));
  }
  return _port;
}

void LeaderboardServer::Stop() {
  _frontEnd->Stop();
}

std::string LeaderboardServer::BaseUrl() const {
  // Until Start has run, the port in this address is 0.
  return fmt::format("https://{}:{}/api/users/", _bindAddress, _port);
}

}  // namespace leaderboard_server
