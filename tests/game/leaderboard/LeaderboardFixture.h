// What the leaderboard client's tests share: a scripted HTTPS server on loopback with its own
// certificate, and a fixture that runs an application with the real HTTP client pointed at it.
#pragma once

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/CurlHttp.h"
#include "engine/platform/DataDirectory.h"
#include "engine/platform/Http.h"
#include "engine/platform/Prefs.h"
#include "game/leaderboard/LeaderboardApi.h"
#include "game/leaderboard/LeaderboardClient.h"
#include "game/leaderboard/LeaderboardConfig.h"
#include "tests/apps/leaderboard-server/TestCertificate.h"
#include "tests/engine/platform/TemporaryFolder.h"

namespace leaderboard_test {

using namespace std::chrono_literals;
using leaderboard_server::testing::TestCertificate;

inline constexpr const char* kToken = "bGVhZGVyYm9hcmQtdG9rZW4hIQ==";

// Answers each operation with what the test scripted (200 "[]" until then) and keeps what came.
class ScriptedServer {
 public:
  struct Answer {
    int status = 200;
    std::string body = "[]";
    std::chrono::milliseconds delay{0};  // kNever: no answer while the client waits
    std::string location = {};           // sent as the Location header when not empty
  };
  static constexpr std::chrono::milliseconds kNever{30'000};
  struct Received {
    std::string method;
    std::string operation;  // the path after /api/users/
    std::map<std::string, std::string> query;
    httplib::Headers headers;
    std::string body;
  };

  ScriptedServer() : _server(_certificate.certificate.c_str(), _certificate.key.c_str()) {
    for (const char* operation :
         {"user.create", "user.scores", "user.today", "user.neighbors", "user.neighbors.today"}) {
      std::string pattern = "/api/users/";
      for (const char* c = operation; *c; ++c)
        pattern += *c == '.' ? std::string("\\.") : std::string(1, *c);
      auto handler = [this, operation](const httplib::Request& request,
                                       httplib::Response& response) {
        Handle(operation, request, response);
      };
      _server.Get(pattern, handler);
      _server.Post(pattern, handler);
    }
    _port = _server.bind_to_any_port("127.0.0.1");
    if (_port <= 0) throw std::runtime_error("cannot bind a loopback port");
    _thread = std::thread([this] { _server.listen_after_bind(); });
    for (int wait = 0; wait < 500 && !_server.is_running(); ++wait) {
      std::this_thread::sleep_for(2ms);
    }
  }
  ~ScriptedServer() {
    _released = true;
    _server.stop();
    _thread.join();
  }
  ScriptedServer(const ScriptedServer&) = delete;
  ScriptedServer& operator=(const ScriptedServer&) = delete;

  void Script(const std::string& operation, Answer answer) {
    std::lock_guard lock(_mutex);
    _answers[operation] = std::move(answer);
  }
  std::vector<Received> Requests() const {
    std::lock_guard lock(_mutex);
    return _received;
  }
  int Count(const std::string& operation) const {
    std::lock_guard lock(_mutex);
    int count = 0;
    for (const Received& r : _received) count += r.operation == operation;
    return count;
  }
  std::string Endpoint() const {
    return "https://127.0.0.1:" + std::to_string(_port) + "/api/users/";
  }
  const std::filesystem::path& CaFile() const { return _certificate.certificate; }

 private:
  void Handle(const std::string& operation, const httplib::Request& request,
              httplib::Response& response) {
    Answer answer;
    {
      std::lock_guard lock(_mutex);
      Received received{request.method, operation, {}, request.headers, request.body};
      for (const auto& [name, value] : request.params) received.query[name] = value;
      _received.push_back(std::move(received));
      if (auto found = _answers.find(operation); found != _answers.end()) answer = found->second;
    }
    const auto until = std::chrono::steady_clock::now() + answer.delay;
    while (std::chrono::steady_clock::now() < until && !_released) {
      std::this_thread::sleep_for(5ms);
    }
    response.status = answer.status;
    if (!answer.location.empty()) response.set_header("Location", answer.location);
    response.set_content(answer.body, "application/json");
  }

  TestCertificate _certificate;
  httplib::SSLServer _server;
  int _port = 0;
  std::thread _thread;
  std::atomic<bool> _released = false;
  mutable std::mutex _mutex;
  std::map<std::string, Answer> _answers;
  std::vector<Received> _received;
};

// What the game manager is to the client in the game: the component that hosts its resending,
// opening the client when it is created.
class LeaderboardHost : public engine::Component {
 public:
  LeaderboardClient client{*this};
  void OnCreate() override { client.Open(); }
};

// Whether any captured line holds `part`.
inline bool AnyLineHolds(const engine::LogCapture& log, std::string_view part) {
  for (const engine::LogLine& line : log.Lines()) {
    if (line.text.find(part) != std::string::npos) return true;
  }
  return false;
}

// UTC 2026-12-23T06:00:00, which is 09:00 server time.
inline std::chrono::sys_seconds TestUtc() {
  return std::chrono::sys_days(std::chrono::year{2026} / 12 / 23) + std::chrono::hours(6);
}

// An application with the real HTTP client, an empty preference store, a fixed clock and the
// leaderboard pointed at the scripted server.
class LeaderboardTest : public testing::Test {
 protected:
  LeaderboardTest() {
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    engine::DataDirectory::SetOverride(_data.Path());
    engine::Prefs::Reset();
    engine::Http::Install(std::make_unique<engine::CurlHttp>());
    SetUtc(TestUtc());
    LeaderboardConfig config;
    config.apiEndpoint = server.Endpoint();
    config.apiAuthorization = kToken;
    config.caFile = server.CaFile();
    config.connectTimeout = 2s;
    config.totalTimeout = 2s;
    LeaderboardConfig::Use(config);
    app.scenes().SetSceneSource([](engine::Scene&) {});
  }
  ~LeaderboardTest() override {
    engine::Http::Reset();
    engine::Prefs::Reset();
    LeaderboardApi::SetClock({});
    LeaderboardConfig::Use({});
    engine::DataDirectory::SetOverride({});
  }

  void SetUtc(std::chrono::sys_seconds utc) {
    *_utc = utc;
    LeaderboardApi::SetClock([now = _utc] { return std::chrono::system_clock::time_point(*now); });
  }

  // Runs frames until `done` holds; false when it did not within `maxFrames` or 10 s.
  bool PumpUntil(const std::function<bool()>& done, int maxFrames = 100000) {
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    for (int frame = 0; frame < maxFrames && std::chrono::steady_clock::now() < deadline; ++frame) {
      if (done()) return true;
      app.RunFrame();
      if (engine::Http::InFlight() > 0) std::this_thread::sleep_for(1ms);
    }
    return done();
  }
  void RunFrames(int count) {
    for (int i = 0; i < count; ++i) app.RunFrame();
  }

  // The client on a persistent object, as the first scene makes the game manager's; returns
  // once the frames of a start-up have run.
  LeaderboardHost& CreateClient() {
    engine::GameObject& object = engine::CreateObject("LeaderboardHost");
    object.MarkPersistent();
    auto& host = object.AddComponent<LeaderboardHost>();
    RunFrames(kStartFrames);
    return host;
  }
  static constexpr int kStartFrames = 3;

  engine::test::TemporaryFolder _data;
  engine::Application app;
  ScriptedServer server;

 private:
  std::shared_ptr<std::chrono::sys_seconds> _utc = std::make_shared<std::chrono::sys_seconds>();
};

}  // namespace leaderboard_test
