// Load on the leaderboard server: 32 kept-alive HTTPS connections together offer 1,000 requests a
// second against 100,000 stored results, uploads in turn with top lists, or with neighbour lists as
// the game asks after every run. The baseline is the same load of refused requests (token check
// only, no database), measured in the same run. A third figure offers top-list requests while
// 1,000 other connections trickle their TLS handshakes a byte a second, against the same requests
// without them.
#include "apps/leaderboard-server/LeaderboardServer.h"
#include "apps/leaderboard-server/SqliteResultStore.h"
#include "engine/core/Log.h"
#include "tests/apps/leaderboard-server/RawConnection.h"
#include "tests/apps/leaderboard-server/TestCertificate.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <latch>
#include <memory>
#include <random>
#include <thread>
#include <vector>

namespace {

using namespace leaderboard_server;
using Clock = std::chrono::steady_clock;

constexpr int kConnections = 32;
constexpr int kRequestsPerConnection = 120;
// The offered load: every connection sends one request each period, the connections staggered.
constexpr int kTargetRequestsPerSecond = 1000;
constexpr std::chrono::microseconds kPeriod{1'000'000 * kConnections / kTargetRequestsPerSecond};
constexpr int kStoredResults = 100'000;
constexpr int kStoredPlayers = 40'000;
constexpr const char* kToken = "YmVuY2gtdG9rZW4tZm9yLWxvYWQtdGVzdA";
constexpr int kSlowConnections = 1000;
// Requests that each open their own connection, so the handshake is in the figure.
constexpr int kFreshRequests = 200;

std::string Email(int player) {
  return fmt::format("player{}@bench.ru", player);
}

std::string Stamp(int second) {
  return fmt::format("2026-12-{:02}T{:02}:{:02}:{:02}", 1 + second / 86400 % 28, second / 3600 % 24,
                     second / 60 % 60, second % 60);
}

std::string Record(const std::string& email, int score, const std::string& stamp) {
  return fmt::format(R"({{"Email": "{}", "Score": {}, "PostStamp": "{}"}})", email, score, stamp);
}

void Fill(const std::filesystem::path& database) {
  std::mt19937 random(7);
  std::uniform_int_distribution<int> player(0, kStoredPlayers - 1), score(0, 1'000'000);
  std::vector<ResultRecord> records;
  records.reserve(kStoredResults);
  for (int i = 0; i < kStoredResults; ++i) {
    records.push_back({Email(i < kStoredPlayers ? i : player(random)), score(random), Stamp(i)});
  }
  SqliteResultStore(database).AddAll(records);
}

// Milliseconds each request took, by connection and request number, and the wall time of all.
struct Timings {
  std::vector<std::vector<double>> milliseconds;
  double seconds = 0;

  // The share-quantile of the requests whose number passes `keep`.
  double Quantile(
      double share, bool (*keep)(int) = [](int) { return true; }) const {
    std::vector<double> all;
    for (const auto& connection : milliseconds) {
      for (int i = 0; i < static_cast<int>(connection.size()); ++i) {
        if (keep(i)) all.push_back(connection[i]);
      }
    }
    std::sort(all.begin(), all.end());
    return all[static_cast<size_t>(share * static_cast<double>(all.size() - 1))];
  }
  double RequestsPerSecond() const { return kConnections * kRequestsPerConnection / seconds; }
};

// Runs `request(client, connection, i)` from every connection on its schedule. A request counts
// from when it was due, so a server that falls behind shows in the figures.
template <typename Request>
Timings Load(int port, const std::filesystem::path& ca, const std::string& token, Request request) {
  Timings timings{std::vector<std::vector<double>>(kConnections), 0};
  std::latch connected(kConnections + 1), go(1);
  Clock::time_point begin;
  std::vector<std::thread> threads;
  for (int c = 0; c < kConnections; ++c) {
    threads.emplace_back([&, c] {
      httplib::SSLClient client("127.0.0.1", port);
      client.set_ca_cert_path(ca.c_str());
      client.enable_server_certificate_verification(true);
      client.set_keep_alive(true);
      client.set_tcp_nodelay(true);  // as libcurl, the game's client, does by default
      client.set_default_headers({{"Authorization", token}, {"Accept", "*/*"}});
      client.Get("/api/users/user.scores");  // the handshake is not part of the figures
      connected.count_down();
      go.wait();
      const auto first = begin + kPeriod * c / kConnections;
      for (int i = 0; i < kRequestsPerConnection; ++i) {
        const auto due = first + kPeriod * i;
        std::this_thread::sleep_until(due);
        request(client, c, i);
        timings.milliseconds[c].push_back(
            std::chrono::duration<double, std::milli>(Clock::now() - due).count());
      }
    });
  }
  connected.arrive_and_wait();
  begin = Clock::now();
  go.count_down();
  for (auto& thread : threads) thread.join();
  timings.seconds = std::chrono::duration<double>(Clock::now() - begin).count();
  return timings;
}

ServerConfig BenchConfig(const leaderboard_server::testing::TestCertificate& certificate,
                         const std::filesystem::path& database) {
  ServerConfig config;
  config.port = 0;
  config.database = database.string();
  config.certificatePath = certificate.certificate;
  config.keyPath = certificate.key;
  config.token = kToken;
  // All the load comes from loopback, thousands of requests a second: no limit a game could reach.
  config.uploadsPerAddress = config.uploadsPerPlayer = config.readsPerAddress = {
      .burst = 1 << 30, .perMinute = 1 << 30};
  return config;
}

// Milliseconds of each top-list request sent on a new connection, one after another.
Timings FreshConnections(int port, const std::filesystem::path& ca) {
  Timings timings{std::vector<std::vector<double>>(1), 0};
  const auto begin = Clock::now();
  for (int i = 0; i < kFreshRequests; ++i) {
    const auto start = Clock::now();
    httplib::SSLClient client("127.0.0.1", port);
    client.set_ca_cert_path(ca.c_str());
    client.enable_server_certificate_verification(true);
    client.set_default_headers({{"Authorization", kToken}});
    const auto result = client.Get("/api/users/user.scores");
    if (!result || result->status != 201) std::abort();
    timings.milliseconds[0].push_back(
        std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  timings.seconds = std::chrono::duration<double>(Clock::now() - begin).count();
  return timings;
}

void GetScores(httplib::SSLClient& client, int, int) {
  const auto result = client.Get("/api/users/user.scores");
  if (!result || result->status != 201) std::abort();
}

// Connections that send a client hello one byte a second, from a thread of their own.
class SlowHandshakes {
 public:
  explicit SlowHandshakes(int port) {
    for (int i = 0; i < kSlowConnections; ++i) {
      _connections.push_back(std::make_unique<leaderboard_server::testing::TcpConnection>(port));
    }
    _trickler = std::jthread([this](std::stop_token stop) {
      const std::string hello = leaderboard_server::testing::ClientHello();
      for (size_t sent = 0; sent < hello.size() && !stop.stop_requested(); ++sent) {
        for (auto& connection : _connections) connection->Send(hello.substr(sent, 1));
        std::this_thread::sleep_for(std::chrono::seconds(1));
      }
    });
  }
  // How many the server has not dropped.
  int StillOpen() const {
    int open = 0;
    for (const auto& connection : _connections) {
      open += connection->EndedWithin(std::chrono::milliseconds(0)) ? 0 : 1;
    }
    return open;
  }

 private:
  std::vector<std::unique_ptr<leaderboard_server::testing::TcpConnection>> _connections;
  std::jthread _trickler;
};

bool IsUpload(int request) {
  return request % 2 == 0;
}
bool IsList(int request) {
  return request % 2 == 1;
}

// The list request sent between two uploads, and the status that answers it.
struct ListAsk {
  httplib::Result (*send)(httplib::SSLClient& client, int player);
  int status;
  const char* counter;
};

const ListAsk kTopList{
    [](httplib::SSLClient& client, int) { return client.Get("/api/users/user.scores"); }, 201,
    "scores_p99_ms"};

const ListAsk kNeighbourList{[](httplib::SSLClient& client, int player) {
                               return client.Post("/api/users/user.neighbors",
                                                  Record(Email(player), 0, Stamp(0)),
                                                  "application/json");
                             },
                             200, "neighbours_p99_ms"};

// Even requests upload a new best for a stored player; odd ones ask for a list.
void SendMixed(httplib::SSLClient& client, const ListAsk& list, int connection, int i) {
  const int player = (connection * 7919 + i * 104729) % kStoredPlayers;
  if (IsUpload(i)) {
    const auto result = client.Post(
        "/api/users/user.create", Record(Email(player), 500'000 + i, Stamp(connection * 1000 + i)),
        "application/json");
    if (!result || result->status != 302) std::abort();
  } else {
    const auto result = list.send(client, player);
    if (!result || result->status != list.status) std::abort();
  }
}

void MeasureMix(benchmark::State& state, const ListAsk& list) {
  engine::Log::SetConsoleLevel(engine::LogLevel::Error);
  leaderboard_server::testing::TestCertificate certificate;
  const auto database = certificate.folder / "bench.db";
  Fill(database);

  ServerConfig config = BenchConfig(certificate, database);
  // The uploads' stamps fall on the first of December, server time.
  config.clock = [] { return std::chrono::sys_days(std::chrono::year{2026} / 12 / 1); };
  LeaderboardServer server(config);
  const int port = server.Start();

  for (auto _ : state) {
    const Timings baseline = Load(
        port, certificate.certificate, "not-the-token", [](httplib::SSLClient& client, int, int) {
          const auto result = client.Post("/api/users/user.neighbors", "{}", "application/json");
          if (!result || result->status != 401) std::abort();
        });
    const Timings mix = Load(port, certificate.certificate, kToken,
                             [&list](httplib::SSLClient& client, int connection, int i) {
                               SendMixed(client, list, connection, i);
                             });
    state.counters["rps"] = mix.RequestsPerSecond();
    state.counters["p50_ms"] = mix.Quantile(0.50);
    state.counters["p99_ms"] = mix.Quantile(0.99);
    state.counters["upload_p99_ms"] = mix.Quantile(0.99, IsUpload);
    state.counters[list.counter] = mix.Quantile(0.99, IsList);
    state.counters["baseline_rps"] = baseline.RequestsPerSecond();
    state.counters["baseline_p99_ms"] = baseline.Quantile(0.99);
    state.counters["p99_vs_baseline"] = mix.Quantile(0.99) / baseline.Quantile(0.99);
  }
}

void BM_UploadAndScores(benchmark::State& state) {
  MeasureMix(state, kTopList);
}
BENCHMARK(BM_UploadAndScores)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_UploadAndNeighbours(benchmark::State& state) {
  MeasureMix(state, kNeighbourList);
}
BENCHMARK(BM_UploadAndNeighbours)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ScoresBesideSlowHandshakes(benchmark::State& state) {
  engine::Log::SetConsoleLevel(engine::LogLevel::Error);
  leaderboard_server::testing::TestCertificate certificate;
  LeaderboardServer server(BenchConfig(certificate, certificate.folder / "bench.db"));
  const int port = server.Start();

  for (auto _ : state) {
    const Timings baseline = Load(port, certificate.certificate, kToken, GetScores);
    const Timings freshBaseline = FreshConnections(port, certificate.certificate);
    SlowHandshakes slow(port);
    const Timings attacked = Load(port, certificate.certificate, kToken, GetScores);
    const Timings fresh = FreshConnections(port, certificate.certificate);
    state.counters["slow_connections_open"] = slow.StillOpen();
    state.counters["p99_ms"] = attacked.Quantile(0.99);
    state.counters["baseline_p99_ms"] = baseline.Quantile(0.99);
    state.counters["p99_vs_baseline"] = attacked.Quantile(0.99) / baseline.Quantile(0.99);
    state.counters["new_connection_p99_ms"] = fresh.Quantile(0.99);
    state.counters["new_connection_baseline_p99_ms"] = freshBaseline.Quantile(0.99);
    state.counters["new_connection_p99_vs_baseline"] =
        fresh.Quantile(0.99) / freshBaseline.Quantile(0.99);
  }
}
BENCHMARK(BM_ScoresBesideSlowHandshakes)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
