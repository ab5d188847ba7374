// A neighbour list on the PostgreSQL store for the last of 200,000 players against the same list
// for the leader (the baseline), in the same run: the place must cost the same at any rank.
#include "apps/leaderboard-server/PostgresResultStore.h"
#include "engine/core/Log.h"
#include "tests/support/PostgresCluster.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

using namespace leaderboard_server;

constexpr int kPlayers = 200'000;
constexpr int kCalls = 200;

// Median milliseconds of one neighbour list for `email`.
double MedianAround(PostgresResultStore& store, const std::string& email) {
  std::vector<double> times;
  for (int i = 0; i < kCalls; ++i) {
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(store.Around(ResultStore::kAllTime, email));
    times.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  std::nth_element(times.begin(), times.begin() + kCalls / 2, times.end());
  return times[kCalls / 2];
}

void BM_PostgresNeighboursOfTheLastPlayer(benchmark::State& state) {
  engine::Log::SetConsoleLevel(engine::LogLevel::Error);
  vorn_test::PostgresCluster cluster;
  const std::string database = cluster.CreateDatabase();
  PostgresResultStore store(cluster.Uri(database), 4);
  // Player N scores N, so player 1 is last and player kPlayers leads.
  cluster.Sql(database, fmt::format(
                            "INSERT INTO results(email, score, post_stamp) SELECT 'p' || g || "
                            "'@bench.ru', g, '2026-12-23T10:00:00' FROM generate_series(1, {}) g; "
                            "INSERT INTO standings(board, email, result_id, score, post_stamp) "
                            "SELECT 'all', email, id, score, post_stamp FROM results",
                            kPlayers));
  cluster.Sql(database, "VACUUM ANALYZE");  // as autovacuum would leave it
  const std::string last = "p1@bench.ru", leader = fmt::format("p{}@bench.ru", kPlayers);
  store.Around(ResultStore::kAllTime, leader);  // the instance reads the board once
  for (auto _ : state) {
    const double lastMs = MedianAround(store, last);
    const double leaderMs = MedianAround(store, leader);
    state.counters["last_ms"] = lastMs;
    state.counters["leader_ms"] = leaderMs;
    state.counters["last_vs_leader"] = lastMs / leaderMs;
  }
}
BENCHMARK(BM_PostgresNeighboursOfTheLastPlayer)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
