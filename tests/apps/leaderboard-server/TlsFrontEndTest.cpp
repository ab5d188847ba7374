/*
 * Starts a real server in this process and connects to it as well-behaved and as stalling clients,
 * over plain TCP, TLS, httplib and OpenSSL. The load tests first open connections that go nowhere
 * and hold them, then require an ordinary client to get its answer within short timeouts. The
 * others cover the handshake deadline, header limits, session resumption and the accept queue,
 * which can be read because the listening socket belongs to this process.
 */
#include "apps/leaderboard-server/TlsFrontEnd.h"

#include "tests/apps/leaderboard-server/RawConnection.h"
#include "tests/apps/leaderboard-server/TestServer.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <netinet/tcp.h>
#include <sys/resource.h>

#include <filesystem>
#include <memory>
#include <vector>

namespace leaderboard_server::testing {
namespace {

using namespace std::chrono_literals;

constexpr const char* kScores = "/api/users/user.scores";

TEST(TlsFrontEndTest, SlowHandshakesLeaveOtherClientsServed) {
  TestServer server;
  // More stalled handshakes than the server ever had workers, each a hello's first bytes.
  const std::string hello = ClientHello();
  // Owning the connections here keeps them open until the test ends; closed ones would no longer
  // burden the server.
  std::vector<std::unique_ptr<TcpConnection>> stalled;
  for (int i = 0; i < 100; ++i) {
    stalled.push_back(std::make_unique<TcpConnection>(server.Port()));
    ASSERT_TRUE(stalled.back()->Send(hello.substr(0, 10)));
  }
  const auto client = server.AuthorizedClient();
  // The short timeouts turn a server held up by the stalled handshakes into a failure instead of a
  // long wait.
  client->set_connection_timeout(2s);
  client->set_read_timeout(2s);
  const auto result = client->Get(kScores);
  ASSERT_TRUE(result) << httplib::to_string(result.error());
  EXPECT_EQ(result->status, 201);
}

// Each side of every connection holds a descriptor in this process.
void AllowManyOpenFiles() {
  rlimit limit{};
  getrlimit(RLIMIT_NOFILE, &limit);
  // A process may raise its soft limit up to the hard one without privileges. A thousand
  // connections need two thousand descriptors here, more than the common soft limit of 1024.
  limit.rlim_cur = limit.rlim_max;
  setrlimit(RLIMIT_NOFILE, &limit);
}

TEST(TlsFrontEndTest, AThousandSlowClientsLeaveRefusalsAndAnswersAsTheyWere) {
  AllowManyOpenFiles();
  TestServer server;
  // Silent connections, and connections that sent half a request and stopped.
  std::vector<std::unique_ptr<TcpConnection>> silent;
  for (int i = 0; i < 900; ++i) silent.push_back(std::make_unique<TcpConnection>(server.Port()));
  std::vector<std::unique_ptr<TlsConnection>> stalled;
  for (int i = 0; i < 100; ++i) {
    stalled.push_back(std::make_unique<TlsConnection>(server.Port()));
    ASSERT_TRUE(stalled.back()->Established());
    // The blank line that ends the headers is left out, so the server keeps waiting for the rest.
    ASSERT_TRUE(stalled.back()->Send("POST /api/users/user.create HTTP/1.1\r\nHost: x\r\n"));
  }
  const std::string record = R"({"Email": "a@b.ru", "Score": 5, "PostStamp": "2026-12-23T10:00:00"})";
  // The first case has a valid body, so only its token can cause the 401. The 20000 spaces are not
  // JSON either, so the 413 shows that the length is judged before the content.
  const struct {
    const char* token;
    std::string body;
    int status;
    std::string answer;
  } cases[] = {
      {"wrong", record, 401, R"({"error":"wrong or missing authorization"})"},
      {kTestToken, R"({"Email": )", 400, R"({"error":"malformed JSON"})"},
      {kTestToken, std::string(20'000, ' '), 413, R"({"error":"the body is longer than 16384 bytes"})"},
      {kTestToken, record, 302, R"({"stored":true})"},
  };
  for (const auto& c : cases) {
    auto client = server.Client();
    client->set_default_headers({{"Authorization", c.token}});
    client->set_read_timeout(2s);
    const auto result = client->Post("/api/users/user.create", c.body, "application/json");
    ASSERT_TRUE(result) << c.status;
    EXPECT_EQ(result->status, c.status);
    EXPECT_EQ(result->body, c.answer);
  }
}

TEST(TlsFrontEndTest, AHandshakeNotDoneByItsDeadlineIsDropped) {
  TestServer server([](ServerConfig& config) { config.connections.handshakeDeadline = 300ms; });
  TcpConnection slow(server.Port());
  // A byte every 100 ms: no single wait is long, only the whole handshake.
  const std::string hello = ClientHello();
  // Thirty bytes at 100 ms each take about 3 s, ten times the deadline, so a server that restarted
  // its timer on each byte would still be connected at the end. The result of Send is ignored
  // because the server may already have closed.
  bool ended = false;
  for (size_t i = 0; i < 30 && !ended; ++i) {
    slow.Send(hello.substr(i, 1));
    ended = slow.EndedWithin(100ms);
  }
  EXPECT_TRUE(ended);
}

TEST(TlsFrontEndTest, HeaderBlocksPastTheirLimitsAreRefused) {
  TestServer server;
  httplib::Headers manyShort, fewLong;
  // Each set is meant to cross one limit alone: a hundred headers of a few bytes, or only twenty
  // that add up to 10000 bytes of values.
  for (int i = 0; i < 100; ++i) manyShort.emplace("X-Pad-" + std::to_string(i), "x");
  for (int i = 0; i < 20; ++i) fewLong.emplace("X-Pad-" + std::to_string(i), std::string(500, 'x'));
  const struct {
    const char* what;
    httplib::Headers headers;
  } cases[] = {{"100 headers", manyShort}, {"10 KB of headers", fewLong}};
  for (const auto& c : cases) {
    const auto result = server.AuthorizedClient()->Get(kScores, c.headers);
    ASSERT_TRUE(result) << c.what;
    EXPECT_EQ(result->status, 400) << c.what;
  }
  const auto normal = server.AuthorizedClient()->Get(kScores);
  ASSERT_TRUE(normal);
  EXPECT_EQ(normal->status, 201);
}

// The accept queue's length, read from the kernel: a listening socket's TCP_INFO gives it as
// `tcpi_sacked`.
int ListenBacklog(int port) {
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
    const int fd = std::stoi(entry.path().filename());
    sockaddr_in address{};
    socklen_t length = sizeof address;
    int listening = 0;
    socklen_t flagLength = sizeof listening;
    // Accepted connections share the listener's local port, so only SO_ACCEPTCONN tells them
    // apart. Descriptors that are not sockets fail getsockname and are passed over.
    if (getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
        address.sin_family != AF_INET || ntohs(address.sin_port) != port ||
        getsockopt(fd, SOL_SOCKET, SO_ACCEPTCONN, &listening, &flagLength) != 0 || !listening) {
      continue;
    }
    tcp_info info{};
    socklen_t infoLength = sizeof info;
    if (getsockopt(fd, IPPROTO_TCP, TCP_INFO, &info, &infoLength) == 0) {
      return static_cast<int>(info.tcpi_sacked);
    }
  }
  // No listener on the port was found; the result is below any expected length, so the caller's
  // check fails.
  return -1;
}

// Connects over TLS, offering `session` to resume; asks for the top list so that a TLS 1.3 server
// has sent its ticket, and returns the session to offer next time.
SSL_SESSION* ConnectAndAsk(int port, SSL_SESSION* session, bool& resumed) {
  TcpConnection tcp(port);
  SSL_CTX* context = SSL_CTX_new(TLS_client_method());
  SSL* ssl = SSL_new(context);
  SSL_set_fd(ssl, tcp.Socket());
  if (session != nullptr) SSL_set_session(ssl, session);
  SSL* answered = nullptr;
  if (SSL_connect(ssl) == 1) {
    const std::string request = fmt::format(
        "GET {} HTTP/1.1\r\nHost: localhost\r\nAuthorization: {}\r\n\r\n", kScores, kTestToken);
    char reply[512];
    // In TLS 1.3 the ticket arrives after the handshake, and the client takes it in while reading.
    // A session fetched before this read could not be resumed.
    if (SSL_write(ssl, request.data(), static_cast<int>(request.size())) > 0 &&
        SSL_read(ssl, reply, sizeof reply) > 0) {
      answered = ssl;
    }
  }
  resumed = answered != nullptr && SSL_session_reused(ssl) == 1;
  // SSL_get1_session adds a reference, so the session outlives SSL_free and the caller must
  // release it with SSL_SESSION_free.
  SSL_SESSION* next = answered != nullptr ? SSL_get1_session(ssl) : nullptr;
  // OpenSSL treats the session of a connection freed without a shutdown as bad and will not resume
  // it.
  SSL_shutdown(ssl);
  SSL_free(ssl);
  SSL_CTX_free(context);
  return next;
}

TEST(TlsFrontEndTest, AClientComingBackResumesItsSession) {
  TestServer server;
  // Starts as true so that the first call has to clear it.
  bool resumed = true;
  SSL_SESSION* session = ConnectAndAsk(server.Port(), nullptr, resumed);
  ASSERT_NE(session, nullptr);
  EXPECT_FALSE(resumed);
  SSL_SESSION* again = ConnectAndAsk(server.Port(), session, resumed);
  EXPECT_TRUE(resumed);
  SSL_SESSION_free(session);
  SSL_SESSION_free(again);
}

TEST(TlsFrontEndTest, ListensWithABacklogForBursts) {
  TestServer server;
  EXPECT_GE(ListenBacklog(server.Port()), 1024);
}

}  // namespace
}  // namespace leaderboard_server::testing
