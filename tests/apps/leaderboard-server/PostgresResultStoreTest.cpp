#include "apps/leaderboard-server/PostgresResultStore.h"

#include "apps/leaderboard-server/LeaderboardServer.h"
#include "apps/leaderboard-server/PostgresConnection.h"
#include "apps/leaderboard-server/PostgresSchema.h"
#include "apps/leaderboard-server/ServerTime.h"
#include "apps/leaderboard-server/SqliteResultStore.h"
#include "engine/core/Log.h"
#include "tests/apps/leaderboard-server/TestCertificate.h"
#include "tests/support/PostgresCluster.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <functional>
#include <random>
#include <set>
#include <thread>

namespace leaderboard_server::testing {
namespace {

using vorn_test::PostgresCluster;
using vorn_test::SharedPostgresCluster;

constexpr size_t kConnections = 4;
constexpr int kPlayers = 25;
const std::string kDays[] = {"2026-12-22", "2026-12-23"};

// What a list shows a player, identifiers aside: the stores number results each their own way.
using Shown = std::vector<std::pair<std::int64_t, std::string>>;

Shown Show(const std::optional<Neighbourhood>& around) {
  if (!around) return {};
  Shown shown;
  for (const Standing& row : around->rows) shown.emplace_back(around->position, row.email);
  return shown;
}

Shown Show(const std::vector<Standing>& top) {
  Shown shown;
  for (const Standing& row : top) shown.emplace_back(row.score, row.email);
  return shown;
}

std::string Email(int player) {
  return fmt::format("p{}@b.ru", player);
}

TEST(PostgresResultStoreTest, TwoInstancesAnswerAlikeAndAsTheSqliteStore) {
  engine::Log::SetConsoleLevel(engine::LogLevel::Error);
  const std::string database = SharedPostgresCluster().CreateDatabase();
  const std::string uri = SharedPostgresCluster().Uri(database);
  PostgresResultStore first(uri, kConnections), second(uri, kConnections);
  TestCertificate folder;
  SqliteResultStore sqlite(folder.folder / "lb.db");

  std::mt19937 random(5);
  std::uniform_int_distribution<int> player(0, kPlayers - 1), score(0, 30), day(0, 1);
  for (int i = 0; i < 300; ++i) {
    // Few scores and stamps, so ties, resends and results below a player's best are common.
    const ResultRecord record{Email(player(random)), score(random),
                              fmt::format("{}T10:00:{:02}", kDays[day(random)], i % 2)};
    PostgresResultStore& through = i % 2 ? first : second;
    PostgresResultStore& other = i % 2 ? second : first;
    EXPECT_EQ(through.Add(record), sqlite.Add(record)) << i;
    // The other instance ranks on its copy of the board: it must see the upload at once.
    for (const std::string_view board : {ResultStore::kAllTime, DayOfStamp(record.postStamp)}) {
      EXPECT_EQ(Show(other.Around(board, record.email)), Show(sqlite.Around(board, record.email)))
          << i << " " << board;
    }
  }

  std::vector<std::string> boards(std::begin(kDays), std::end(kDays));
  boards.emplace_back(ResultStore::kAllTime);
  boards.emplace_back("2026-12-24");  // a day nobody played
  for (const std::string& board : boards) {
    EXPECT_EQ(Show(first.Top(board, 10)), Show(sqlite.Top(board, 10))) << board;
    EXPECT_EQ(Show(second.Top(board, 10)), Show(sqlite.Top(board, 10))) << board;
    for (int p = 0; p <= kPlayers; ++p) {  // one more than ever played
      const Shown expected = Show(sqlite.Around(board, Email(p)));
      EXPECT_EQ(Show(first.Around(board, Email(p))), expected) << board << " " << Email(p);
      EXPECT_EQ(Show(second.Around(board, Email(p))), expected) << board << " " << Email(p);
    }
  }
}

TEST(PostgresResultStoreTest, AResendReachingTwoInstancesAtOnceIsStoredOnce) {
  const std::string database = SharedPostgresCluster().CreateDatabase();
  const std::string uri = SharedPostgresCluster().Uri(database);
  PostgresResultStore first(uri, kConnections), second(uri, kConnections);
  constexpr int kResults = 40;
  std::vector<std::atomic<int>> stored(kResults);
  std::vector<std::jthread> senders;
  for (int sender = 0; sender < 4; ++sender) {
    senders.emplace_back([&, sender] {
      for (int i = 0; i < kResults; ++i) {
        PostgresResultStore& through = (sender + i) % 2 ? first : second;
        if (through.Add({Email(i), 100 + i, "2026-12-23T10:00:00"})) ++stored[i];
      }
    });
  }
  senders.clear();
  for (int i = 0; i < kResults; ++i) EXPECT_EQ(stored[i], 1) << i;
  EXPECT_EQ(SharedPostgresCluster().Sql(database, "SELECT count(*) FROM results"),
            std::to_string(kResults));
}

// Each case gets a database of its own and returns the URI to start on.
TEST(PostgresResultStoreTest, StartsOnlyOnAUsableDatabaseAndSaysWhyNot) {
  PostgresCluster& cluster = SharedPostgresCluster();
  cluster.Sql("postgres", "CREATE ROLE player LOGIN");
  const auto migrated = [&cluster] {
    const std::string name = cluster.CreateDatabase();
    PostgresResultStore(cluster.Uri(name), 1);
    return name;
  };
  const struct {
    const char* what;
    std::function<std::string()> uri;
    std::string message;  // the start of the error, or "" when the store starts
  } cases[] = {
      {"a parameter libpq does not know", [] { return "postgresql:///lb?colour=red"; },
       "the PostgreSQL URI is not valid: invalid URI query parameter: \"colour\""},
      {"a password in the URI", [] { return "postgresql://vorn:hunter2@localhost/lb"; },
       "the PostgreSQL URI holds a password; give it in PGPASSWORD"},
      {"no server", [] { return "postgresql:///lb?host=/nonexistent"; },
       "PostgreSQL: cannot connect: connection to server on socket \"/nonexistent/.s.PGSQL.5432\" "
       "failed: No such file or directory"},
      {"no such database", [&] { return cluster.Uri("nosuch"); },
       "PostgreSQL: cannot connect: connection to server"},
      {"a schema from a newer server",
       [&] {
         const std::string name = migrated();
         cluster.Sql(name, "UPDATE leaderboard_schema SET version = 99");
         return cluster.Uri(name);
       },
       fmt::format("the PostgreSQL schema is at version 99, newer than this server's {}: run a "
                   "newer leaderboard-server",
                   LatestPostgresSchemaVersion())},
      {"a user who may not create the tables",
       [&] { return cluster.Uri(cluster.CreateDatabase(), "player"); },
       "cannot set up the leaderboard tables: PostgreSQL: execute: permission denied for schema "
       "public"},
      {"a user who may read the tables only",
       [&] {
         const std::string name = migrated();
         cluster.Sql(name, "GRANT SELECT ON leaderboard_schema, results, standings TO player");
         return cluster.Uri(name, "player");
       },
       "the PostgreSQL user lacks rights on the leaderboard tables"},
      {"a user with the rights a server needs",
       [&] {
         const std::string name = migrated();
         cluster.Sql(name,
                     "GRANT SELECT ON leaderboard_schema TO player; "
                     "GRANT SELECT, INSERT ON results TO player; "
                     "GRANT SELECT, INSERT, UPDATE ON standings TO player");
         return cluster.Uri(name, "player");
       },
       ""},
  };
  for (const auto& c : cases) {
    const std::string uri = c.uri();
    try {
      PostgresResultStore store(uri, 1);
      EXPECT_EQ(c.message, "") << c.what << ": started";
      EXPECT_TRUE(store.Add({"a@b.ru", 5, "2026-12-23T10:00:00"})) << c.what;
    } catch (const std::runtime_error& error) {
      const std::string message = error.what();
      EXPECT_TRUE(!c.message.empty() && message.starts_with(c.message))
          << c.what << ": " << message;
      EXPECT_EQ(message.find("hunter2"), std::string::npos) << message;
      EXPECT_EQ(message.find('\n'), std::string::npos) << message;
    }
  }
}

TEST(PostgresResultStoreTest, InstancesStartingTogetherMigrateOnce) {
  PostgresCluster& cluster = SharedPostgresCluster();
  const std::string name = cluster.CreateDatabase();
  std::vector<std::jthread> instances;
  std::atomic<int> started = 0;
  for (int i = 0; i < 4; ++i) {
    instances.emplace_back([&] {
      PostgresResultStore store(cluster.Uri(name), 1);
      ++started;
    });
  }
  instances.clear();
  EXPECT_EQ(started, 4);
  EXPECT_EQ(cluster.Sql(name, "SELECT version FROM leaderboard_schema"),
            std::to_string(LatestPostgresSchemaVersion()));
}

TEST(PostgresResultStoreTest, ADatabaseOfTheFirstVersionIsUpgradedAndItsPlayersRanked) {
  PostgresCluster& cluster = SharedPostgresCluster();
  const std::string name = cluster.CreateDatabase();
  {
    PostgresResultStore store(cluster.Uri(name), 1);
    for (int i = 0; i < 3; ++i) store.Add({Email(i), 10 * i, "2026-12-23T10:00:00"});
  }
  cluster.Sql(name,
              "DROP INDEX standings_by_change; ALTER TABLE standings DROP COLUMN changed; "
              "UPDATE leaderboard_schema SET version = 1");

  PostgresResultStore store(cluster.Uri(name), 1);
  EXPECT_EQ(cluster.Sql(name, "SELECT version FROM leaderboard_schema"),
            std::to_string(LatestPostgresSchemaVersion()));
  EXPECT_EQ(Show(store.Around(ResultStore::kAllTime, Email(1))),
            (Shown{{2, Email(2)}, {2, Email(1)}, {2, Email(0)}}));
  store.Add({Email(0), 30, "2026-12-23T11:00:00"});
  EXPECT_EQ(Show(store.Around(ResultStore::kAllTime, Email(0))), (Shown{{1, Email(0)}}));
}

TEST(PostgresResultStoreTest, AResultCommittedAfterALookThatFoundItRunningIsSeen) {
  PostgresCluster& cluster = SharedPostgresCluster();
  const std::string name = cluster.CreateDatabase();
  PostgresResultStore store(cluster.Uri(name), 1);
  store.Add({Email(0), 10, "2026-12-23T10:00:00"});
  // Another instance's transaction, begun before the look below and committed after it.
  PostgresConnection other(cluster.Uri(name));
  other.Execute("BEGIN");
  other.Execute(
      "INSERT INTO results(email, score, post_stamp) VALUES ('late@b.ru', 50, "
      "'2026-12-23T10:00:00'); INSERT INTO standings(board, email, result_id, score, post_stamp) "
      "SELECT 'all', email, id, score, post_stamp FROM results WHERE email = 'late@b.ru'");
  // A later transaction that ends first, so the look finds the other one running behind it.
  store.Add({Email(1), 5, "2026-12-23T10:00:00"});
  EXPECT_EQ(Show(store.Around(ResultStore::kAllTime, Email(0))), (Shown{{1, Email(0)}}));
  other.Execute("COMMIT");
  EXPECT_EQ(Show(store.Around(ResultStore::kAllTime, Email(0))),
            (Shown{{2, "late@b.ru"}, {2, Email(0)}, {2, Email(1)}}));
}

// The game's side of an upload: it sends until a 302 comes, whatever else answers meanwhile.
class Uploader {
 public:
  explicit Uploader(std::unique_ptr<httplib::SSLClient> client) : _client(std::move(client)) {}

  // The status of one try; -1 when no answer came.
  int Send(int result) {
    const std::string body =
        fmt::format(R"({{"Email": "r{}@b.ru", "Score": {}, "PostStamp": "2026-12-23T10:00:00"}})",
                    result, result);
    const auto answer = _client->Post("/api/users/user.create", body, "application/json");
    return answer ? answer->status : -1;
  }

 private:
  std::unique_ptr<httplib::SSLClient> _client;
};

TEST(PostgresResultStoreTest, ADatabaseRestartLosesNoAcknowledgedResultAndStoresNoneTwice) {
  engine::Log::SetConsoleLevel(engine::LogLevel::Error);  // each refusal logs a line
  PostgresCluster cluster;                                // its own, since it is stopped
  const std::string name = cluster.CreateDatabase();
  TestCertificate certificate;
  ServerConfig config;
  config.port = 0;
  config.database = cluster.Uri(name);
  config.certificatePath = certificate.certificate;
  config.keyPath = certificate.key;
  config.token = "dG9rZW4tZm9yLXRoZS1yZXN0YXJ0LXRlc3Q=";
  // The uploads' stamps fall on that day, server time; hundreds come from one address.
  config.clock = [] { return std::chrono::sys_days(std::chrono::year{2026} / 12 / 23); };
  config.uploadsPerAddress = config.uploadsPerPlayer = {.burst = 1 << 30, .perMinute = 1 << 30};
  LeaderboardServer server(config);
  const int port = server.Start();
  const auto client = [&] {
    auto made = std::make_unique<httplib::SSLClient>("127.0.0.1", port);
    made->set_ca_cert_path(certificate.certificate.c_str());
    made->enable_server_certificate_verification(true);
    made->set_default_headers({{"Authorization", config.token}});
    return made;
  };

  // While the database is down every upload is refused as unavailable, nothing else.
  Uploader game(client());
  ASSERT_EQ(game.Send(0), 302);
  cluster.Stop();
  EXPECT_EQ(game.Send(1), 503);
  EXPECT_EQ(game.Send(1), 503);
  cluster.Start();
  EXPECT_EQ(game.Send(1), 302);

  // Uploads under way while it restarts: each is sent again until acknowledged, and some of the
  // acknowledgements that never arrived were stored all the same.
  constexpr int kSenders = 4, kEach = 150;
  std::vector<std::jthread> senders;
  for (int s = 0; s < kSenders; ++s) {
    senders.emplace_back([&, s] {
      Uploader uploader(client());
      for (int i = 0; i < kEach; ++i) {
        const int result = 2 + s * kEach + i;
        while (uploader.Send(result) != 302)
          std::this_thread::sleep_for(std::chrono::milliseconds(5));
      }
    });
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  cluster.Stop();
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  cluster.Start();
  senders.clear();

  constexpr int kAll = 2 + kSenders * kEach;
  EXPECT_EQ(cluster.Sql(name, "SELECT count(*), count(DISTINCT email) FROM results"),
            fmt::format("{}|{}", kAll, kAll));
  EXPECT_EQ(cluster.Sql(name, "SELECT count(*) FROM standings WHERE board = 'all'"),
            std::to_string(kAll));
}

}  // namespace
}  // namespace leaderboard_server::testing
