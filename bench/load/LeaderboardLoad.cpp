// An open-loop load generator for leaderboard servers: requests fall due at a fixed rate whether
// or not earlier ones were answered, spread over kept-alive HTTPS connections to one or more
// instances, and each one's time counts from when it was due, so a server that falls behind shows.
// Connections run on event loops, one thread a core the generator may use, so that its own
// lateness (reported beside the figures) stays far below what it measures. The mix is uploads of
// new results and the two top lists, or, for a baseline, requests the server refuses at once; the
// token comes from LEADERBOARD_TOKEN.
#include "bench/load/IdleConnections.h"
#include "bench/load/LoadConnection.h"

#include <fmt/format.h>
#include <sched.h>
#include <sys/resource.h>
#include <CLI/CLI.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/post.hpp>
#include <boost/beast/http/verb.hpp>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <random>
#include <thread>

namespace {

namespace asio = boost::asio;
namespace http = boost::beast::http;
using leaderboard_load::Clock;
using leaderboard_load::Due;
using leaderboard_load::LoadConnection;
using leaderboard_load::Sample;

struct Options {
  std::vector<std::string> targets;  // host:port
  std::string ca;
  double rate = 1000;  // requests a second, all connections together
  double seconds = 10;
  double uploadShare = 0.5;  // the rest asks for the all-time and today's top lists in turn
  // Every request asks for an operation the server does not have: what TLS and HTTP alone cost.
  bool refused = false;
  int connections = 32;
  int players = 40000;
  int fill = 0;  // results uploaded as fast as they go before the measured part
  int idle = 0;  // connections held open beside, sending nothing
  // Draws the players and scores; a new one each run, so that a run neither resends the results
  // of the one before (cheaper than new ones) nor trips the server's limit on a player's uploads.
  unsigned seed = std::random_device{}();
};

// The draws of one connection in one phase of the run (0: fill, 1: measured).
std::mt19937 Draws(const Options& options, int connection, unsigned phase) {
  std::seed_seq seeds{options.seed, static_cast<unsigned>(connection), phase};
  return std::mt19937(seeds);
}

std::string Today() {
  const auto server = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now() +
                                                            std::chrono::hours(3));
  const std::chrono::year_month_day date{server};
  return fmt::format("{:04}-{:02}-{:02}", static_cast<int>(date.year()),
                     static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
}

size_t CoresToRunOn() {
  cpu_set_t cores;
  CPU_ZERO(&cores);
  if (sched_getaffinity(0, sizeof cores, &cores) != 0) return 1;
  return std::max(1, CPU_COUNT(&cores));
}

// Builds the generator's requests for one target.
class Requests {
 public:
  Requests(const Options& options, std::string host, std::string token)
      : _options(options), _host(std::move(host)), _token(std::move(token)), _day(Today()) {}

  // A result no instance has seen: the request number makes the stamp and score unique.
  Due Upload(std::mt19937& random, long request, Clock::time_point at, bool timed) const {
    const int player = std::uniform_int_distribution<int>(0, _options.players - 1)(random);
    Due due = Make(http::verb::post, "/api/users/user.create", 302, at, timed);
    due.upload = true;
    due.request.set(http::field::content_type, "application/json");
    due.request.body() = fmt::format(
        R"({{"Email": "load{}@bench.ru", "Score": {}, "PostStamp": "{}T{:02}:{:02}:{:02}"}})",
        player, std::uniform_int_distribution<int>(0, 1'000'000)(random) * 1000 + request % 1000,
        _day, request / 3600 % 24, request / 60 % 60, request % 60);
    due.request.prepare_payload();
    return due;
  }

  Due TopList(long request, Clock::time_point at, bool timed) const {
    return Make(http::verb::get, request % 2 ? "/api/users/user.today" : "/api/users/user.scores",
                201, at, timed);
  }

  // Answered 404 before any store is touched, on a connection that stays open.
  Due Refused(Clock::time_point at) const {
    return Make(http::verb::get, "/api/users/user.none", 404, at, true);
  }

 private:
  Due Make(http::verb verb, const char* target, unsigned status, Clock::time_point at,
           bool timed) const {
    Due due{.at = at,
            .request = {verb, target, 11},
            .expectedStatus = status,
            .upload = false,
            .timed = timed};
    due.request.set(http::field::host, _host);
    due.request.set(http::field::authorization, _token);
    due.request.set(http::field::accept, "*/*");
    return due;
  }

  const Options& _options;
  std::string _host, _token, _day;
};

double Quantile(std::vector<double> values, double share) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[static_cast<size_t>(share * static_cast<double>(values.size() - 1))];
}

// Runs `phase` on every connection at once and returns when each has finished it.
template <typename Phase>
void RunPhase(std::vector<std::shared_ptr<LoadConnection>>& connections,
              std::vector<asio::io_context*>& loops, Phase phase) {
  std::atomic<size_t> finished = 0;
  for (size_t c = 0; c < connections.size(); ++c) {
    asio::post(*loops[c % loops.size()],
               [&, c] { connections[c]->Run(phase(c), [&finished] { finished.fetch_add(1); }); });
  }
  while (finished < connections.size()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app("Open-loop load on leaderboard servers: uploads and top lists");
  Options options;
  app.add_option("--target", options.targets, "host:port of an instance; repeat for more")
      ->required();
  app.add_option("--ca", options.ca, "PEM certificate to trust")->required();
  app.add_option("--rate", options.rate, "requests a second")->check(CLI::PositiveNumber);
  app.add_option("--seconds", options.seconds, "measured duration")->check(CLI::PositiveNumber);
  app.add_option("--uploads", options.uploadShare, "share of uploads in the mix")
      ->check(CLI::Range(0.0, 1.0));
  app.add_flag("--refused", options.refused,
               "send only requests the server refuses at once, as a baseline for the mix");
  app.add_option("--connections", options.connections, "kept-alive connections")
      ->check(CLI::PositiveNumber);
  app.add_option("--players", options.players, "distinct players uploading")
      ->check(CLI::PositiveNumber);
  app.add_option("--fill", options.fill, "results uploaded before the measured part");
  app.add_option("--idle", options.idle,
                 "TCP connections to the first target held open during the measured part, "
                 "sending nothing");
  app.add_option("--seed", options.seed, "seed of the players and scores drawn; random by default");
  CLI11_PARSE(app, argc, argv);
  const char* token = std::getenv("LEADERBOARD_TOKEN");
  if (!token) {
    fmt::print(stderr, "LEADERBOARD_TOKEN is not set\n");
    return 2;
  }

  // Every connection, idle ones too, holds a descriptor.
  rlimit files{};
  if (getrlimit(RLIMIT_NOFILE, &files) == 0) {
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
  }
  asio::ssl::context tls(asio::ssl::context::tls_client);
  tls.load_verify_file(options.ca);
  std::vector<std::unique_ptr<asio::io_context>> loopsOwned;
  std::vector<asio::io_context*> loops;
  std::vector<asio::executor_work_guard<asio::io_context::executor_type>> work;
  for (size_t i = CoresToRunOn(); i > 0; --i) {
    loopsOwned.push_back(std::make_unique<asio::io_context>(1));
    loops.push_back(loopsOwned.back().get());
    work.push_back(asio::make_work_guard(*loops.back()));
  }
  std::vector<std::jthread> threads;
  for (asio::io_context* loop : loops) threads.emplace_back([loop] { loop->run(); });

  std::vector<std::shared_ptr<LoadConnection>> connections;
  std::vector<Requests> requests;
  for (int c = 0; c < options.connections; ++c) {
    const std::string& target = options.targets[c % options.targets.size()];
    const size_t colon = target.rfind(':');
    connections.push_back(std::make_shared<LoadConnection>(
        *loops[c % loops.size()], tls, target.substr(0, colon), target.substr(colon + 1)));
    requests.emplace_back(options, target.substr(0, colon), token);
  }

  // The fill as fast as it goes, then one top list a connection: the handshake is not part of
  // the figures.
  std::atomic<long> nextFill = 0;
  RunPhase(connections, loops, [&](size_t c) {
    return [&, c, random = Draws(options, static_cast<int>(c), 0),
            asked = false]() mutable -> std::optional<Due> {
      const long i = nextFill++;
      if (i < options.fill) return requests[c].Upload(random, 10'000'000 + i, Clock::now(), false);
      if (std::exchange(asked, true)) return std::nullopt;
      return requests[c].TopList(0, Clock::now(), false);
    };
  });
  size_t untimedFailures = 0;
  for (const auto& connection : connections) untimedFailures += connection->UntimedFailures();
  if (untimedFailures > 0) {
    fmt::print(stderr,
               "{} requests of the fill were refused; is the server's "
               "--uploads-per-address high enough?\n",
               untimedFailures);
    return 1;
  }

  std::optional<leaderboard_load::IdleConnections> idle;
  if (options.idle > 0) {
    const std::string& target = options.targets.front();
    idle.emplace(loops, target.substr(0, target.rfind(':')), target.substr(target.rfind(':') + 1),
                 options.idle);
    // Measuring starts once they are all open.
    for (int waited = 0; idle->Open() < options.idle && waited < 30'000; ++waited) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  const int idleAtStart = idle ? idle->Open() : 0;

  const long total = static_cast<long>(options.rate * options.seconds);
  const auto period = std::chrono::duration<double>(1.0 / options.rate);
  const Clock::time_point begin = Clock::now() + std::chrono::milliseconds(10);
  RunPhase(connections, loops, [&](size_t c) {
    return [&, c, request = static_cast<long>(c), random = Draws(options, static_cast<int>(c), 1),
            upload =
                std::bernoulli_distribution(options.uploadShare)]() mutable -> std::optional<Due> {
      if (request >= total) return std::nullopt;
      const long number = std::exchange(request, request + options.connections);
      const auto due = begin + std::chrono::duration_cast<Clock::duration>(period * number);
      if (options.refused) return requests[c].Refused(due);
      return upload(random) ? requests[c].Upload(random, number, due, true)
                            : requests[c].TopList(number, due, true);
    };
  });
  const double elapsed = std::chrono::duration<double>(Clock::now() - begin).count();
  const int idleAtEnd = idle ? idle->Open() : 0;
  if (idle) idle->Close();
  work.clear();
  threads.clear();

  std::vector<double> all, uploads, lists, late;
  long errors = 0;
  for (const auto& connection : connections) {
    for (const Sample& sample : connection->Samples()) {
      all.push_back(sample.milliseconds);
      late.push_back(sample.lateMilliseconds);
      (sample.upload ? uploads : lists).push_back(sample.milliseconds);
      errors += sample.ok ? 0 : 1;
    }
  }
  fmt::print(
      "offered={:.0f} served={:.0f} p50_ms={:.2f} p99_ms={:.2f} max_ms={:.2f} upload_p99_ms={:.2f} "
      "list_p99_ms={:.2f} generator_late_p99_ms={:.2f} idle={}/{} errors={}\n",
      options.rate, static_cast<double>(all.size()) / elapsed, Quantile(all, 0.5),
      Quantile(all, 0.99), Quantile(all, 1.0), Quantile(uploads, 0.99), Quantile(lists, 0.99),
      Quantile(late, 0.99), idleAtStart, idleAtEnd, errors);
  return errors == 0 ? 0 : 1;
}
