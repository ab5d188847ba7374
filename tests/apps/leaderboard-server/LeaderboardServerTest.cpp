/*
 * Checks the server as a whole: what survives a restart, how connections are reused and how a
 * start fails. The first two tests talk to a running test server over HTTPS. The others build
 * LeaderboardServer directly, because they need its exceptions: bad settings are reported by the
 * constructor, a port in use only by Start.
 */
#include "apps/leaderboard-server/LeaderboardServer.h"

#include "tests/apps/leaderboard-server/TestServer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace leaderboard_server::testing {
namespace {

constexpr const char* kRecord =
    R"({"Email": "a@b.ru", "Score": 1234, "PostStamp": "2026-12-23T10:00:00"})";

TEST(LeaderboardServerTest, KeepsResultsAcrossARestart) {
  TestServer server;
  ASSERT_EQ(server.AuthorizedClient()
                ->Post("/api/users/user.create", kRecord, "application/json")
                ->status,
            302);
  // The client made above was temporary and is gone; a new one is created after the restart.
  server.Restart();

  const auto client = server.AuthorizedClient();
  const auto top = client->Get("/api/users/user.scores");
  ASSERT_TRUE(top);
  EXPECT_EQ(nlohmann::json::parse(top->body)[0].at("Email"), "a@b.ru");
  // The stored result still catches a resend that comes after the restart.
  const auto resend = client->Post("/api/users/user.create", kRecord, "application/json");
  ASSERT_TRUE(resend);
  EXPECT_EQ(resend->body, R"({"stored":false})");
}

TEST(LeaderboardServerTest, ServesManyRequestsOnOneKeptAliveConnection) {
  TestServer server;
  const auto client = server.AuthorizedClient();
  client->set_keep_alive(true);
  int connections = 0;
  // The callback runs for each socket the client opens, so it counts connections and not requests.
  client->set_socket_options([&connections](socket_t) { ++connections; });
  for (int i = 0; i < 20; ++i) {
    const auto top = client->Get("/api/users/user.scores");
    ASSERT_TRUE(top);
    ASSERT_EQ(top->status, 201);
  }
  // Each new connection costs the game a TLS handshake.
  EXPECT_EQ(connections, 1);
}

TEST(LeaderboardServerTest, ExplainsWhyItCannotStart) {
  TestCertificate certificate;
  const std::filesystem::path garbage = certificate.folder / "garbage.pem";
  std::ofstream(garbage) << "not a certificate\n";
  // A configuration that would work. Each case copies it and spoils one setting, so the message
  // can only come from that setting.
  ServerConfig good;
  good.port = 0;
  good.database = (certificate.folder / "lb.db").string();
  good.certificatePath = certificate.certificate;
  good.keyPath = certificate.key;
  good.token = kTestToken;

  const struct {
    std::function<void(ServerConfig&)> change;
    std::string reason;
  } cases[] = {
      {[](ServerConfig& c) { c.token.clear(); }, "no authorization token given"},
      {[&](ServerConfig& c) { c.certificatePath = certificate.folder / "missing.pem"; },
       "the certificate file " + (certificate.folder / "missing.pem").string() + " does not exist"},
      {[&](ServerConfig& c) { c.keyPath = garbage; }, "cannot use the certificate " +
                                                          certificate.certificate.string() +
                                                          " with the key " + garbage.string()},
      {[&](ServerConfig& c) { c.database = (certificate.folder / "no" / "lb.db").string(); },
       "SQLite: cannot open " + (certificate.folder / "no" / "lb.db").string() +
           ": unable to open database file"},
  };
  for (const auto& c : cases) {
    ServerConfig config = good;
    c.change(config);
    try {
      LeaderboardServer server(config);
      ADD_FAILURE() << "started without complaint: " << c.reason;
    } catch (const std::runtime_error& error) {
      // The full text is compared, since it must name the file at fault for whoever starts the
      // server.
      EXPECT_EQ(error.what(), c.reason);
    }
  }
}

TEST(LeaderboardServerTest, RefusesAPortAlreadyTaken) {
  TestCertificate certificate;
  ServerConfig config;
  config.port = 0;
  config.database = (certificate.folder / "lb.db").string();
  config.certificatePath = certificate.certificate;
  config.keyPath = certificate.key;
  config.token = kTestToken;
  LeaderboardServer first(config);
  // Port 0 lets the system choose a free port; Start returns the one chosen, and the second server
  // is then given that number.
  config.port = first.Start();
  LeaderboardServer second(config);
  // Building the second server on the same database must succeed; an exception there would fail
  // the test, as only Start is expected to throw.
  EXPECT_THROW(second.Start(), std::runtime_error);
}

}  // namespace
}  // namespace leaderboard_server::testing
