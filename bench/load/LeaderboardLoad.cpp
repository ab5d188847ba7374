// An open-loop load generator for leaderboard servers: requests fall due at a fixed rate whether
// or not earlier ones were answered, spread over kept-alive HTTPS connections to one or more
// instances, and each one's time counts from when it was due, so a server that falls behind shows.
// The mix is uploads of new results and the two top lists, or, for a baseline, requests the server
// refuses at once; the token comes from LEADERBOARD_TOKEN.
#include <fmt/format.h>
#include <httplib.h>
#include <CLI/CLI.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <random>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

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
  // Draws the players and scores; a new one each run, so that a run neither resends the results
  // of the one before (cheaper than new ones) nor trips the server's limit on a player's uploads.
  unsigned seed = std::random_device{}();
};

// The draws of one connection in one phase of the run (0: fill, 1: measured).
std::mt19937 Draws(const Options& options, int connection, unsigned phase) {
  std::seed_seq seeds{options.seed, static_cast<unsigned>(connection), phase};
  return std::mt19937(seeds);
}

struct Sample {
  double milliseconds;
  bool upload;
  bool ok;
};

std::string Today() {
  const auto server = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now() +
                                                            std::chrono::hours(3));
  const std::chrono::year_month_day date{server};
  return fmt::format("{:04}-{:02}-{:02}", static_cast<int>(date.year()),
                     static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
}

std::unique_ptr<httplib::SSLClient> Connect(const Options& options, int connection,
                                            const std::string& token) {
  const std::string& target = options.targets[connection % options.targets.size()];
  const size_t colon = target.rfind(':');
  auto client = std::make_unique<httplib::SSLClient>(target.substr(0, colon),
                                                     std::stoi(target.substr(colon + 1)));
  client->set_ca_cert_path(options.ca.c_str());
  client->enable_server_certificate_verification(true);
  client->set_keep_alive(true);
  client->set_tcp_nodelay(true);
  client->set_default_headers({{"Authorization", token}, {"Accept", "*/*"}});
  return client;
}

// A result no instance has seen: the request number makes the stamp and score unique.
bool Upload(httplib::SSLClient& client, std::mt19937& random, const Options& options,
            const std::string& day, long request) {
  const int player = std::uniform_int_distribution<int>(0, options.players - 1)(random);
  const std::string body = fmt::format(
      R"({{"Email": "load{}@bench.ru", "Score": {}, "PostStamp": "{}T{:02}:{:02}:{:02}"}})", player,
      std::uniform_int_distribution<int>(0, 1'000'000)(random) * 1000 + request % 1000, day,
      request / 3600 % 24, request / 60 % 60, request % 60);
  const auto answer = client.Post("/api/users/user.create", body, "application/json");
  return answer && answer->status == 302;
}

bool TopList(httplib::SSLClient& client, long request) {
  const auto answer = client.Get(request % 2 ? "/api/users/user.today" : "/api/users/user.scores");
  return answer && answer->status == 201;
}

// Answered 404 before any store is touched, on a connection that stays open.
bool Refused(httplib::SSLClient& client) {
  const auto answer = client.Get("/api/users/user.none");
  return answer && answer->status == 404;
}

void Fill(const Options& options, const std::string& token, const std::string& day) {
  std::atomic<long> next = 0;
  std::vector<std::jthread> threads;
  for (int c = 0; c < options.connections; ++c) {
    threads.emplace_back([&, c] {
      auto client = Connect(options, c, token);
      std::mt19937 random = Draws(options, c, 0);
      for (long i; (i = next++) < options.fill;) {
        if (!Upload(*client, random, options, day, 10'000'000 + i)) {
          fmt::print(stderr, "an upload of the fill was refused; is the server's "
                             "--uploads-per-address high enough?\n");
          std::_Exit(1);
        }
      }
    });
  }
}

double Quantile(std::vector<double> values, double share) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[static_cast<size_t>(share * static_cast<double>(values.size() - 1))];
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
  app.add_option("--seed", options.seed, "seed of the players and scores drawn; random by default");
  CLI11_PARSE(app, argc, argv);
  const char* token = std::getenv("LEADERBOARD_TOKEN");
  if (!token) {
    fmt::print(stderr, "LEADERBOARD_TOKEN is not set\n");
    return 2;
  }
  const std::string day = Today();
  Fill(options, token, day);

  const long total = static_cast<long>(options.rate * options.seconds);
  const auto period = std::chrono::duration<double>(1.0 / options.rate);
  std::vector<std::vector<Sample>> samples(static_cast<size_t>(options.connections));
  std::atomic<int> ready = 0;
  Clock::time_point begin;
  std::atomic<bool> go = false;
  {
    std::vector<std::jthread> threads;
    for (int c = 0; c < options.connections; ++c) {
      threads.emplace_back([&, c] {
        auto client = Connect(options, c, token);
        client->Get("/api/users/user.scores");  // the handshake is not part of the figures
        std::mt19937 random = Draws(options, c, 1);
        std::bernoulli_distribution upload(options.uploadShare);
        ++ready;
        while (!go) std::this_thread::yield();
        for (long request = c; request < total; request += options.connections) {
          const auto due = begin + std::chrono::duration_cast<Clock::duration>(period * request);
          std::this_thread::sleep_until(due);
          const bool isUpload = !options.refused && upload(random);
          const bool ok = options.refused ? Refused(*client)
                          : isUpload      ? Upload(*client, random, options, day, request)
                                          : TopList(*client, request);
          samples[c].push_back(
              {std::chrono::duration<double, std::milli>(Clock::now() - due).count(), isUpload,
               ok});
        }
      });
    }
    while (ready < options.connections) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    begin = Clock::now() + std::chrono::milliseconds(10);
    go = true;
  }
  const double elapsed = std::chrono::duration<double>(Clock::now() - begin).count();

  std::vector<double> all, uploads, lists;
  long errors = 0;
  for (const auto& connection : samples) {
    for (const Sample& sample : connection) {
      all.push_back(sample.milliseconds);
      (sample.upload ? uploads : lists).push_back(sample.milliseconds);
      errors += sample.ok ? 0 : 1;
    }
  }
  fmt::print(
      "offered={:.0f} served={:.0f} p50_ms={:.2f} p99_ms={:.2f} max_ms={:.2f} upload_p99_ms={:.2f} "
      "list_p99_ms={:.2f} errors={}\n",
      options.rate, static_cast<double>(all.size()) / elapsed, Quantile(all, 0.5),
      Quantile(all, 0.99), Quantile(all, 1.0), Quantile(uploads, 0.99), Quantile(lists, 0.99),
      errors);
  return errors == 0 ? 0 : 1;
}
