#include "engine/platform/CurlHttp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <optional>

#include "tests/engine/platform/LoopbackServers.h"
#include "tests/engine/platform/TemporaryFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Sends one request and polls, as the frame loop would, until its callback has run.
HttpResponse Exchange(HttpBackend& http, HttpRequest request) {
  std::optional<HttpResponse> result;
  std::thread::id callbackThread;
  http.Send(std::move(request), [&](const HttpResponse& response) {
    result = response;
    callbackThread = std::this_thread::get_id();
  });
  EXPECT_FALSE(result) << "the callback ran inside Send";
  auto deadline = std::chrono::steady_clock::now() + 20s;
  while (!result && std::chrono::steady_clock::now() < deadline) {
    http.Poll();
    std::this_thread::sleep_for(1ms);
  }
  if (!result) {
    ADD_FAILURE() << "no completion";
    return {};
  }
  EXPECT_EQ(callbackThread, std::this_thread::get_id());
  EXPECT_EQ(http.InFlight(), 0u);
  return *result;
}

HttpRequest Get(std::string url) {
  HttpRequest request;
  request.url = std::move(url);
  return request;
}

class CurlHttpTest : public testing::Test {
 protected:
  CurlHttpTest() {
    _server.Get("/hello", [](const httplib::Request&, httplib::Response& response) {
      response.set_content("привет", "text/plain; charset=utf-8");
    });
    _server.Post("/echo", [this](const httplib::Request& request, httplib::Response& response) {
      _contentType = request.get_header_value("Content-Type");
      response.status = 201;
      response.set_content(request.body, "application/octet-stream");
    });
    _server.Get(R"(/status/(\d+))",
                [](const httplib::Request& request, httplib::Response& response) {
                  response.status = std::stoi(request.matches[1]);
                  if (response.status == 302) response.set_header("Location", "/target");
                  response.set_content("status body", "text/plain");
                });
    _server.Get("/target", [this](const httplib::Request&, httplib::Response& response) {
      ++_targetHits;
      response.set_content("followed", "text/plain");
    });
    _server.Get(R"(/sized/(\d+))", [](const httplib::Request& request, httplib::Response& response) {
      response.set_content(std::string(std::stoul(request.matches[1]), 'x'), "text/plain");
    });
    // Chunks until the client hangs up.
    _server.Get("/endless", [](const httplib::Request&, httplib::Response& response) {
      response.set_chunked_content_provider("text/plain", [](size_t, httplib::DataSink& sink) {
        const std::string chunk(16 * 1024, 'y');
        return sink.write(chunk.data(), chunk.size());
      });
    });
    _server.Get("/stall", [this](const httplib::Request&, httplib::Response& response) {
      for (int wait = 0; wait < 500 && !_released; ++wait) std::this_thread::sleep_for(10ms);
      response.set_content("late", "text/plain");
    });
  }
  ~CurlHttpTest() override { _released = true; }

  std::string Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(_running.Port()) + path;
  }

  httplib::Server _server;
  std::string _contentType;
  std::atomic<int> _targetHits{0};
  std::atomic<bool> _released{false};
  test::RunningServer _running{_server};
  CurlHttp _http;
};

TEST_F(CurlHttpTest, GetDeliversStatusAndBodyInPoll) {
  HttpResponse response = Exchange(_http, Get(Url("/hello")));
  EXPECT_TRUE(response.Arrived()) << response.error;
  EXPECT_EQ(response.status, 200);
  EXPECT_EQ(response.body, "привет");
  EXPECT_TRUE(response.error.empty());
}

TEST_F(CurlHttpTest, PostSendsTheRawBodyAndOnlyTheGivenContentType) {
  const std::string body = R"({"Email": "a@b.c", "Score": 10, "PostStamp": "x"})";
  struct Case {
    std::vector<HttpHeader> headers;
    std::string expectedContentType;
  };
  const Case cases[] = {{{{"Content-Type", "application/json"}}, "application/json"}, {{}, ""}};
  for (const Case& c : cases) {
    HttpRequest request = Get(Url("/echo"));
    request.method = "POST";
    request.headers = c.headers;
    request.body = body;
    HttpResponse response = Exchange(_http, request);
    EXPECT_EQ(response.status, 201);
    EXPECT_EQ(response.body, body);
    EXPECT_EQ(_contentType, c.expectedContentType);
  }
}

TEST_F(CurlHttpTest, EveryStatusIsReportedAndRedirectsAreNotFollowed) {
  for (int status : {201, 302, 400, 404, 500}) {
    HttpResponse response = Exchange(_http, Get(Url("/status/" + std::to_string(status))));
    EXPECT_TRUE(response.Arrived()) << status;
    EXPECT_EQ(response.status, status);
    EXPECT_EQ(response.body, "status body") << status;
    EXPECT_EQ(response.location, status == 302 ? Url("/target") : "") << status;
  }
  EXPECT_EQ(_targetHits, 0);
}

// A body past the request's cap fails the request instead of filling memory, also one that
// would never end.
TEST_F(CurlHttpTest, ABodyLargerThanTheCapIsAFailure) {
  constexpr size_t kCap = 64 * 1024;
  struct Case {
    std::string path;
    bool arrives;
  };
  for (const Case& c : {Case{"/sized/" + std::to_string(kCap), true},
                        Case{"/sized/" + std::to_string(kCap + 1), false},
                        Case{"/endless", false}}) {
    HttpRequest request = Get(Url(c.path));
    request.maxResponseBytes = kCap;
    const HttpResponse response = Exchange(_http, request);
    EXPECT_EQ(response.Arrived(), c.arrives) << c.path;
    if (c.arrives) {
      EXPECT_EQ(response.body.size(), kCap);
    } else {
      EXPECT_EQ(response.failure, HttpFailure::TooLarge) << c.path;
      EXPECT_TRUE(response.body.empty());
      EXPECT_NE(response.error.find("65536 bytes"), std::string::npos) << response.error;
    }
  }
}

TEST_F(CurlHttpTest, ManyRequestsInFlightEachGetTheirOwnAnswer) {
  std::vector<int> statuses;
  for (int status : {200, 201, 404}) {
    _http.Send(Get(Url("/status/" + std::to_string(status))),
               [&](const HttpResponse& response) { statuses.push_back(response.status); });
  }
  EXPECT_EQ(_http.InFlight(), 3u);
  for (int wait = 0; wait < 10'000 && _http.InFlight() > 0; ++wait) {
    _http.Poll();
    std::this_thread::sleep_for(1ms);
  }
  std::sort(statuses.begin(), statuses.end());
  EXPECT_EQ(statuses, (std::vector{200, 201, 404}));
}

TEST_F(CurlHttpTest, ASlowServerTimesOut) {
  HttpRequest request = Get(Url("/stall"));
  request.totalTimeout = 300ms;
  auto started = std::chrono::steady_clock::now();
  HttpResponse response = Exchange(_http, request);
  EXPECT_EQ(response.failure, HttpFailure::Timeout);
  EXPECT_EQ(response.status, 0);
  EXPECT_NE(response.error.find("timed out"), std::string::npos) << response.error;
  EXPECT_LT(std::chrono::steady_clock::now() - started, 4s);
}

TEST(CurlHttpTransportTest, ARefusedConnectionIsAFailureThatNamesNoSecret) {
  CurlHttp http;
  HttpRequest request;
  request.url = "http://player:hunter2@127.0.0.1:" + std::to_string(test::ClosedPort()) + "/x";
  request.headers = {{"Authorization", "c2VjcmV0LXRva2VuLXZhbHVlMTIzNA=="}};
  HttpResponse response = Exchange(http, request);
  EXPECT_EQ(response.failure, HttpFailure::CouldNotConnect);
  EXPECT_EQ(response.status, 0);
  EXPECT_FALSE(response.error.empty());
  EXPECT_EQ(response.error.find("hunter2"), std::string::npos) << response.error;
  EXPECT_EQ(response.error.find("c2VjcmV0"), std::string::npos) << response.error;
}

TEST(CurlHttpTransportTest, RefusesBadUrlsAndRequestsBeforeTheyLeave) {
  struct Case {
    const char* name;
    HttpRequest request;
    HttpFailure expected;
  };
  HttpRequest headerBreak = Get("http://127.0.0.1:1/");
  headerBreak.headers = {{"Accept", "*/*\r\nX-Injected: yes"}};
  HttpRequest badMethod = Get("http://127.0.0.1:1/");
  badMethod.method = "GET /other";
  HttpRequest zeroTimeout = Get("http://127.0.0.1:1/");
  zeroTimeout.totalTimeout = 0ms;
  const Case cases[] = {
      {"not a URL", Get("not a url"), HttpFailure::BadUrl},
      {"empty", Get(""), HttpFailure::BadUrl},
      {"file scheme", Get("file:///etc/passwd"), HttpFailure::BadUrl},
      {"ftp scheme", Get("ftp://127.0.0.1/x"), HttpFailure::BadUrl},
      {"line break in a header", headerBreak, HttpFailure::BadRequest},
      {"method with a space", badMethod, HttpFailure::BadRequest},
      {"zero time-out", zeroTimeout, HttpFailure::BadRequest},
  };
  CurlHttp http;
  for (const Case& c : cases) {
    HttpResponse response = Exchange(http, c.request);
    EXPECT_EQ(response.failure, c.expected) << c.name << ": " << response.error;
    EXPECT_FALSE(response.error.empty()) << c.name;
  }
}

TEST(CurlHttpWireTest, HeadersGoOutInTheGivenOrder) {
  test::RawHttpServer server("HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok");
  HttpRequest request;
  request.method = "POST";
  request.url = "http://127.0.0.1:" + std::to_string(server.Port()) + "/api/users/user.create";
  request.headers = {{"Authorization", "token"},
                     {"Accept", "*/*"},
                     {"Content-Type", "application/json"},
                     {"X-Zeta", "1"},
                     {"X-Alpha", "2"}};
  request.body = "{}";
  CurlHttp http;
  EXPECT_EQ(Exchange(http, request).status, 200);
  std::string wire = server.Received();
  size_t authorization = wire.find("\r\nAuthorization: token\r\n");
  size_t accept = wire.find("\r\nAccept: */*\r\n");
  size_t contentType = wire.find("\r\nContent-Type: application/json\r\n");
  size_t zeta = wire.find("\r\nX-Zeta: 1\r\n");
  size_t alpha = wire.find("\r\nX-Alpha: 2\r\n");
  ASSERT_NE(alpha, std::string::npos) << wire;
  EXPECT_LT(authorization, accept) << wire;
  EXPECT_LT(accept, contentType) << wire;
  EXPECT_LT(contentType, zeta) << wire;
  EXPECT_LT(zeta, alpha) << wire;
  EXPECT_EQ(wire.find("Expect:"), std::string::npos) << wire;
}

TEST(CurlHttpWireTest, AnEmptyPostStillSendsItsHeadersAndAZeroLength) {
  test::RawHttpServer server("HTTP/1.1 200 OK\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
  HttpRequest request;
  request.method = "POST";
  request.url = "http://127.0.0.1:" + std::to_string(server.Port()) + "/n?score=5";
  request.headers = {{"Authorization", "token"}};
  CurlHttp http;
  EXPECT_EQ(Exchange(http, request).status, 200);
  std::string wire = server.Received();
  EXPECT_EQ(wire.rfind("POST /n?score=5 HTTP/1.1\r\n", 0), 0u) << wire;
  EXPECT_NE(wire.find("\r\nContent-Length: 0\r\n"), std::string::npos) << wire;
  EXPECT_NE(wire.find("\r\nAuthorization: token\r\n"), std::string::npos) << wire;
}

// A self-signed certificate made by the openssl tool for the given subject alternative name.
struct Certificate {
  fs::path cert;
  fs::path key;
};

Certificate MakeCertificate(const fs::path& folder, const std::string& name,
                            const std::string& altName) {
  Certificate made{folder / (name + ".pem"), folder / (name + "-key.pem")};
  std::string command =
      "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 "
      "-nodes -days 2 -subj '/CN=vorn test' -addext 'subjectAltName=" +
      altName + "' -keyout '" + made.key.string() + "' -out '" + made.cert.string() +
      "' >/dev/null 2>&1";
  if (std::system(command.c_str()) != 0) throw std::runtime_error("openssl could not make a cert");
  return made;
}

TEST(CurlHttpsTest, TrustsOnlyACertificateThatChainsToTheCaAndNamesTheHost) {
  test::TemporaryFolder folder;
  Certificate loopback = MakeCertificate(folder.Path(), "loopback", "IP:127.0.0.1");
  Certificate elsewhere = MakeCertificate(folder.Path(), "elsewhere", "DNS:elsewhere.invalid");
  struct Case {
    const char* name;
    const Certificate& served;
    std::optional<fs::path> caFile;
    HttpFailure expected;
  };
  const Case cases[] = {
      {"the given CA signed it", loopback, loopback.cert, HttpFailure::None},
      {"no CA given: the system store does not know it", loopback, std::nullopt,
       HttpFailure::UntrustedCertificate},
      {"trusted CA but another host's name", elsewhere, elsewhere.cert,
       HttpFailure::UntrustedCertificate},
      {"the CA file is missing", loopback, folder / "absent.pem",
       HttpFailure::UntrustedCertificate},
  };
  for (const Case& c : cases) {
    httplib::SSLServer server(c.served.cert.c_str(), c.served.key.c_str());
    ASSERT_TRUE(server.is_valid()) << c.name;
    server.Get("/hello", [](const httplib::Request&, httplib::Response& response) {
      response.set_content("secure", "text/plain");
    });
    test::RunningServer running(server);
    HttpRequest request = Get("https://127.0.0.1:" + std::to_string(running.Port()) + "/hello");
    request.caFile = c.caFile;
    CurlHttp http;
    HttpResponse response = Exchange(http, request);
    EXPECT_EQ(response.failure, c.expected) << c.name << ": " << response.error;
    if (c.expected == HttpFailure::None) {
      EXPECT_EQ(response.body, "secure") << c.name;
    }
    if (c.expected == HttpFailure::UntrustedCertificate) {
      EXPECT_NE(response.error.find("untrusted certificate"), std::string::npos) << response.error;
    }
  }
}

}  // namespace
}  // namespace engine
