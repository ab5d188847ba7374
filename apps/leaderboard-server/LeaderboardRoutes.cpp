#include "apps/leaderboard-server/LeaderboardRoutes.h"

#include "apps/leaderboard-server/BadRequest.h"
#include "apps/leaderboard-server/CorsPolicy.h"
#include "apps/leaderboard-server/HttpAnswers.h"
#include "apps/leaderboard-server/ListAnswers.h"
#include "apps/leaderboard-server/LogText.h"
#include "apps/leaderboard-server/RateLimiter.h"
#include "apps/leaderboard-server/Refusal.h"
#include "apps/leaderboard-server/RequestBody.h"
#include "apps/leaderboard-server/ResultRecord.h"
#include "apps/leaderboard-server/StoreUnavailable.h"
#include "apps/leaderboard-server/TokenCheck.h"
#include "apps/leaderboard-server/TopListCache.h"
#include "engine/core/Log.h"

#include <arpa/inet.h>
#include <nlohmann/json.hpp>

#include <memory>

namespace leaderboard_server {
namespace {

using namespace std::chrono_literals;

constexpr const char* kJson = "application/json; charset=utf-8";
constexpr size_t kTopListLength = 10;
// The statuses the game takes for success: a sent result, a top list, a neighbour list.
constexpr int kResultStored = 302;
constexpr int kTopListSent = 201;
constexpr int kNeighboursSent = 200;
// Game clocks drift and a result may wait offline for a while, but not for days.
constexpr std::chrono::hours kStampTolerance = 24h;
// Addresses and players the rate limits remember at once (a few tens of megabytes at most).
constexpr size_t kRateLimitKeys = 100'000;

struct Answer {
  int status;
  std::string body;
};

struct Context {
  Context(ResultStore& store, const ServerConfig& config)
      : store(store),
        token(config.token),
        allowedOrigins(config.allowedOrigins),
        clock(config.clock),
        perAddress(config.uploadsPerAddress, kRateLimitKeys),
        perPlayer(config.uploadsPerPlayer, kRateLimitKeys),
        readsPerAddress(config.readsPerAddress, kRateLimitKeys) {}

  ResultStore& store;
  std::string token;
  std::vector<std::string> allowedOrigins;
  ServerClock clock;
  RateLimiter perAddress;
  RateLimiter perPlayer;
  RateLimiter readsPerAddress;
  TopListCache topLists;

  std::string Today() const { return ServerDay(clock()); }
};

using Operation = Answer (*)(Context&, const httplib::Request&, const std::string& body);

void Refuse(const httplib::Request& request, httplib::Response& response, int status,
            const std::string& reason) {
  engine::Log::Warningf("Refused {} {} from {}: {}", EscapedForLog(request.method),
                        EscapedForLog(request.path), request.remote_addr, EscapedForLog(reason));
  response.status = status;
  response.set_content(nlohmann::json{{"error", reason}}.dump(), kJson);
}

// A request without the token, or of a method nothing here serves, is answered at once and its
// body, however long, never read: the reason, or nothing for a request that goes on to its route.
const char* RefusalBeforeBody(const Context& context, const httplib::Request& request,
                              int& status) {
  if (!TokenMatches(request.get_header_value("Authorization"), context.token)) {
    status = 401;
    return "wrong or missing authorization";
  }
  if (request.method != "GET" && request.method != "HEAD" && request.method != "POST") {
    status = 405;
    return "method not allowed";
  }
  return nullptr;
}

httplib::Server::HandlerResponse CheckBeforeBody(const Context& context,
                                                 const httplib::Request& request,
                                                 httplib::Response& response) {
  int status = 0;
  const char* reason = RefusalBeforeBody(context, request, status);
  if (reason == nullptr) return httplib::Server::HandlerResponse::Unhandled;
  Refuse(request, response, status, reason);
  CloseAfterAnswer(response);
  return httplib::Server::HandlerResponse::Handled;
}

// `readBody` reads the request's body, or gives "" for a request that has none.
template <typename ReadBody>
void Run(Context& context, Operation operation, const httplib::Request& request,
         httplib::Response& response, ReadBody readBody) {
  try {
    Answer answer = operation(context, request, readBody());
    response.status = answer.status;
    response.set_content(answer.body, kJson);
  } catch (const BadRequest& error) {
    Refuse(request, response, 400, error.what());
  } catch (const StoreUnavailable& error) {
    Refuse(request, response, 503, error.what());
  } catch (const Refusal& refusal) {
    Refuse(request, response, refusal.Status(), refusal.what());
    if (refusal.EndsConnection()) CloseAfterAnswer(response);
  }
}

httplib::Server::Handler Reading(std::shared_ptr<Context> context, Operation operation) {
  return [context, operation](const httplib::Request& request, httplib::Response& response) {
    Run(*context, operation, request, response, [] { return std::string(); });
  };
}

httplib::Server::HandlerWithContentReader Posting(std::shared_ptr<Context> context,
                                                  Operation operation) {
  return [context, operation](const httplib::Request& request, httplib::Response& response,
                              const httplib::ContentReader& content) {
    Run(*context, operation, request, response, [&] { return ReadBody(request, content); });
  };
}

// The rate limit's key for a client address: an IPv6 client usually holds a whole /64, so that
// prefix counts as one address; IPv4 addresses, mapped or not, count whole.
std::string AddressKey(const std::string& address) {
  in6_addr ipv6{};
  if (inet_pton(AF_INET6, address.c_str(), &ipv6) != 1 || IN6_IS_ADDR_V4MAPPED(&ipv6)) {
    return address;
  }
  return std::string(reinterpret_cast<const char*>(ipv6.s6_addr), 8);
}

std::string QueryValue(const httplib::Request& request, const char* name) {
  if (!request.has_param(name))
    throw BadRequest(fmt::format("missing query parameter \"{}\"", name));
  return request.get_param_value(name);
}

void CheckReadRate(Context& context, const httplib::Request& request) {
  if (!context.readsPerAddress.Allow(AddressKey(request.remote_addr), RateLimiter::Clock::now())) {
    throw Refusal(429, "too many lists asked for; ask again later", false);
  }
}

Answer TopList(Context& context, std::string_view board) {
  return {kTopListSent, context.topLists.Json(board, context.store.Top(board, kTopListLength))};
}

Answer TopOfAllTime(Context& context, const httplib::Request& request, const std::string&) {
  CheckReadRate(context, request);
  return TopList(context, ResultStore::kAllTime);
}

Answer TopOfToday(Context& context, const httplib::Request& request, const std::string&) {
  CheckReadRate(context, request);
  return TopList(context, context.Today());
}

void CheckStampIsNear(const Context& context, const std::string& stamp) {
  const auto now = std::chrono::floor<std::chrono::seconds>(context.clock());
  if (std::chrono::abs(StampInstant(stamp) - now) > kStampTolerance) {
    throw BadRequest("\"PostStamp\" is more than a day away from server time");
  }
}

void CheckUploadRate(Context& context, const httplib::Request& request, const std::string& email) {
  const auto now = RateLimiter::Clock::now();
  // A result without an address names no player, so only its sender's address limits it.
  if (!context.perAddress.Allow(AddressKey(request.remote_addr), now) ||
      (!email.empty() && !context.perPlayer.Allow(email, now))) {
    throw Refusal(429, "too many results; send again later", false);
  }
}

// A result without an e-mail address is stored but never listed: it names no player.
Answer CreateResult(Context& context, const httplib::Request& request, const std::string& body) {
  const ResultRecord record = ParseResultRecord(body);
  CheckStampIsNear(context, record.postStamp);
  CheckUploadRate(context, request, record.email);
  const bool added = context.store.Add(record);
  engine::Log::Infof("{} result {} {} {}", added ? "Stored" : "Already had",
                     EscapedForLog(record.email), record.score, record.postStamp);
  return {kResultStored, nlohmann::json{{"stored", added}}.dump()};
}

Answer Neighbours(Context& context, const httplib::Request& request, const std::string& body) {
  // The record says who asks; the rank comes from what is stored, not from the score sent.
  const ResultRecord record = ParseResultRecord(body);
  CheckReadRate(context, request);
  return {kNeighboursSent,
          NeighbourhoodJson(context.store.Around(ResultStore::kAllTime, record.email))};
}

Answer NeighboursToday(Context& context, const httplib::Request& request, const std::string&) {
  // The game's own idea of today's best is checked but not trusted over the stored results.
  ParseScoreText(QueryValue(request, "todayscore"));
  const std::string email = QueryValue(request, "email");
  CheckReadRate(context, request);
  return {kNeighboursSent, NeighbourhoodJson(context.store.Around(context.Today(), email))};
}

void NotFound(const httplib::Request& request, httplib::Response& response,
              const httplib::ContentReader&) {
  Refuse(request, response, 404, "no such operation");
  CloseAfterAnswer(response);
}

// Route patterns are regular expressions; the dots in the names are literal.
std::string Pattern(std::string_view prefix, std::string_view name) {
  std::string pattern(prefix);
  for (char c : name) {
    if (c == '.') pattern += '\\';
    pattern += c;
  }
  return pattern;
}

}  // namespace

AnsweredBeforeBody AddLeaderboardRoutes(httplib::Server& server, ResultStore& store,
                                        const ServerConfig& config) {
  const auto context = std::make_shared<Context>(store, config);
  server.set_pre_routing_handler(
      [context](const httplib::Request& request, httplib::Response& response) {
        if (ApplyCors(context->allowedOrigins, request, response))
          return httplib::Server::HandlerResponse::Handled;
        return CheckBeforeBody(*context, request, response);
      });
  for (std::string_view prefix : {"/", "/api/users/"}) {
    server.Post(Pattern(prefix, "user.create"), Posting(context, CreateResult));
    server.Get(Pattern(prefix, "user.scores"), Reading(context, TopOfAllTime));
    server.Get(Pattern(prefix, "user.today"), Reading(context, TopOfToday));
    server.Post(Pattern(prefix, "user.neighbors"), Posting(context, Neighbours));
    server.Post(Pattern(prefix, "user.neighbors.today"), Posting(context, NeighboursToday));
  }
  // Without this the library would read, and inflate, the body of a POST to any other path.
  server.Post(".*", NotFound);
  return [context](const httplib::Request& request) {
    int status = 0;
    return RefusalBeforeBody(*context, request, status) != nullptr;
  };
}

}  // namespace leaderboard_server
