/*
 * Checks the cross-origin rules at two levels: CorsFor and OriginProblem are called directly with
 * plain strings, then a running server is asked over HTTP. Both levels use the same list of
 * allowed pages, so the server test confirms that the policy's decisions really reach the wire.
 * The direct tests also cover an empty list of origins and the spelling an origin must have.
 */
#include "apps/leaderboard-server/CorsPolicy.h"

#include "tests/apps/leaderboard-server/TestServer.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace leaderboard_server::testing {
namespace {

const std::vector<std::string> kPages = {"https://game.example.org", "http://127.0.0.1:8080"};

// Gives "" for an absent header, so expecting "" below means that the header is missing or empty.
// Names are compared exactly, case included.
std::string HeaderOf(const CorsAnswer& answer, const std::string& name) {
  const auto found = std::find_if(answer.headers.begin(), answer.headers.end(),
                                  [&](const auto& header) { return header.first == name; });
  return found == answer.headers.end() ? "" : found->second;
}

TEST(CorsPolicyTest, AllowsOnlyTheNamedOriginsAndTheGamesMethodsAndHeaders) {
  struct Case {
    const char* what;
    const char* method;
    const char* origin;
    const char* requestedMethod;
    const char* requestedHeaders;
    bool preflight;
    // Compared only in rows where preflight is true; the other rows carry 0 as a filler.
    int status;
    const char* allowedOrigin;
  };
  // An OPTIONS request counts as a preflight only if it names a requested method, which the last
  // row leaves out. Requested headers match in either case, as "authorization, Content-Type"
  // shows, and a single unknown one refuses the whole preflight: "authorization, x-admin" gives
  // 403.
  const Case cases[] = {
      {"a listed page's POST", "POST", "https://game.example.org", "", "", false, 0,
       "https://game.example.org"},
      {"a page not listed", "GET", "https://other.example.org", "", "", false, 0, ""},
      {"a near miss of a listed origin", "GET", "https://game.example.org:444", "", "", false, 0,
       ""},
      {"a client that is no page", "GET", "", "", "", false, 0, ""},
      {"a listed page's preflight", "OPTIONS", "http://127.0.0.1:8080", "POST",
       "authorization, Content-Type", true, 204, "http://127.0.0.1:8080"},
      {"a preflight of another page", "OPTIONS", "https://evil.example", "POST", "authorization",
       true, 403, ""},
      {"a preflight for a method the game never sends", "OPTIONS", "https://game.example.org",
       "DELETE", "", true, 403, ""},
      {"a preflight for a header the game never sends", "OPTIONS", "https://game.example.org",
       "GET", "authorization, x-admin", true, 403, ""},
      {"an OPTIONS that is no preflight", "OPTIONS", "https://game.example.org", "", "", false, 0,
       "https://game.example.org"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const CorsAnswer answer = CorsFor(kPages, c.method, c.origin, c.requestedMethod,
                                      c.requestedHeaders);
    EXPECT_EQ(answer.preflight, c.preflight);
    if (c.preflight) EXPECT_EQ(answer.status, c.status);
    EXPECT_EQ(HeaderOf(answer, "Access-Control-Allow-Origin"), c.allowedOrigin);
    // Expected even when the origin is refused or absent: the answer depends on Origin, and
    // without Vary a cache could hand one page's answer to another.
    EXPECT_EQ(HeaderOf(answer, "Vary"), "Origin");
    EXPECT_EQ(HeaderOf(answer, "Access-Control-Allow-Credentials"), "");
  }
}

TEST(CorsPolicyTest, WithNoOriginsGivenNothingChanges) {
  // The request has all the marks of a preflight, so only the empty list can explain why it is not
  // treated as one.
  const CorsAnswer answer = CorsFor({}, "OPTIONS", "https://game.example.org", "POST", "");
  EXPECT_FALSE(answer.preflight);
  EXPECT_TRUE(answer.headers.empty());
}

TEST(CorsPolicyTest, RefusesWildcardsAndWhatIsNoOrigin) {
  // OriginProblem returns an empty text for a usable origin and a complaint otherwise. An origin
  // is a scheme, a host and an optional port, so a path after the host is refused, while an IPv6
  // host in brackets is accepted.
  for (const char* origin : {"*", "null", "game.example.org", "ftp://game.example.org",
                             "https://game.example.org/play", "https://", "https://*.example.org"})
    EXPECT_NE(OriginProblem(origin), "") << origin;
  for (const char* origin : {"https://game.example.org", "http://127.0.0.1:8080", "http://[::1]:80"})
    EXPECT_EQ(OriginProblem(origin), "") << origin;
}

TEST(CorsPolicyTest, TheServerAnswersAPreflightWithoutTheTokenAndLetsThePageReadAnswers) {
  TestServer server([](ServerConfig& config) { config.allowedOrigins = kPages; });
  // This client sends no token. Browsers leave Authorization out of a preflight, so asking for the
  // token there would block every later request of the page.
  auto client = server.Client();
  const auto preflight = client->Options(
      "/api/users/user.create", {{"Origin", "https://game.example.org"},
                                 {"Access-Control-Request-Method", "POST"},
                                 {"Access-Control-Request-Headers", "authorization,content-type"}});
  ASSERT_TRUE(preflight);
  EXPECT_EQ(preflight->status, 204);
  EXPECT_EQ(preflight->get_header_value("Access-Control-Allow-Origin"), "https://game.example.org");
  // A refusal is readable too, so the page hears it as a refusal and not as a dead network.
  const auto refused =
      client->Get("/api/users/user.scores", {{"Origin", "https://game.example.org"}});
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->status, 401);
  EXPECT_EQ(refused->get_header_value("Access-Control-Allow-Origin"), "https://game.example.org");
  // Only the header matters here: without it the browser keeps the answer from the page, whatever
  // the status is.
  const auto other = client->Get("/api/users/user.scores", {{"Origin", "https://evil.example"}});
  ASSERT_TRUE(other);
  EXPECT_FALSE(other->has_header("Access-Control-Allow-Origin"));
}

}  // namespace
}  // namespace leaderboard_server::testing
