#include "apps/leaderboard-server/LeaderboardRoutes.h"

#include "apps/leaderboard-server/BadRequest.h"
#include "apps/leaderboard-server/ListAnswers.h"
#include "apps/leaderboard-server/ResultRecord.h"
#include "apps/leaderboard-server/TokenCheck.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <memory>

namespace leaderboard_server {
namespace {

constexpr const char* kJson = "application/json; charset=utf-8";
constexpr size_t kTopListLength = 10;
// The statuses the game takes for success: a sent result, a top list, a neighbour list.
constexpr int kResultStored = 302;
constexpr int kTopListSent = 201;
constexpr int kNeighboursSent = 200;

struct Answer {
  int status;
  std::string body;
};

struct Context {
  ResultStore& store;
  std::string token;
  ServerClock clock;

  std::string Today() const { return ServerDay(clock()); }
};

using Operation = Answer (*)(const Context&, const httplib::Request&);

void Refuse(const httplib::Request& request, httplib::Response& response, int status,
            const std::string& reason) {
  engine::Log::Warningf("Refused {} {} from {}: {}", request.method, request.path,
                        request.remote_addr, reason);
  response.status = status;
  response.set_content(nlohmann::json{{"error", reason}}.dump(), kJson);
}

httplib::Server::Handler Guarded(std::shared_ptr<const Context> context, Operation operation) {
  return [context, operation](const httplib::Request& request, httplib::Response& response) {
    if (!TokenMatches(request.get_header_value("Authorization"), context->token)) {
      Refuse(request, response, 401, "wrong or missing authorization");
      return;
    }
    try {
      Answer answer = operation(*context, request);
      response.status = answer.status;
      response.set_content(answer.body, kJson);
    } catch (const BadRequest& error) {
      Refuse(request, response, 400, error.what());
    }
  };
}

// HTTP lets a POST without a body leave out Content-Length, which the server library would refuse
// before routing; a handler that reads the content itself takes such requests too.
httplib::Server::HandlerWithContentReader WithoutBody(httplib::Server::Handler handler) {
  return [handler](const httplib::Request& request, httplib::Response& response,
                   const httplib::ContentReader& content) {
    // Whatever body was sent anyway is read and dropped, so the kept-alive stream stays in step.
    if (request.has_header("Content-Length") || request.has_header("Transfer-Encoding")) {
      content([](const char*, size_t) { return true; });
    }
    handler(request, response);
  };
}

std::string QueryValue(const httplib::Request& request, const char* name) {
  if (!request.has_param(name))
    throw BadRequest(fmt::format("missing query parameter \"{}\"", name));
  return request.get_param_value(name);
}

Answer TopList(const Context& context, std::string_view board) {
  return {kTopListSent, TopListJson(context.store.Top(board, kTopListLength))};
}

Answer TopOfAllTime(const Context& context, const httplib::Request&) {
  return TopList(context, ResultStore::kAllTime);
}

Answer TopOfToday(const Context& context, const httplib::Request&) {
  return TopList(context, context.Today());
}

Answer CreateResult(const Context& context, const httplib::Request& request) {
  const ResultRecord record = ParseResultRecord(request.body);
  if (record.email.empty()) throw BadRequest("\"Email\" is empty");
  const bool added = context.store.Add(record);
  engine::Log::Infof("{} result {} {} {}", added ? "Stored" : "Already had", record.email,
                     record.score, record.postStamp);
  return {kResultStored, nlohmann::json{{"stored", added}}.dump()};
}

Answer Neighbours(const Context& context, const httplib::Request& request) {
  // The record says who asks; the rank comes from what is stored, not from the score sent.
  const ResultRecord record = ParseResultRecord(request.body);
  return {kNeighboursSent,
          NeighbourhoodJson(context.store.Around(ResultStore::kAllTime, record.email))};
}

Answer NeighboursToday(const Context& context, const httplib::Request& request) {
  // The game's own idea of today's best is checked but not trusted over the stored results.
  ParseScoreText(QueryValue(request, "todayscore"));
  const std::string email = QueryValue(request, "email");
  return {kNeighboursSent, NeighbourhoodJson(context.store.Around(context.Today(), email))};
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

void AddLeaderboardRoutes(httplib::Server& server, ResultStore& store, std::string token,
                          ServerClock clock) {
  const auto context =
      std::make_shared<const Context>(Context{store, std::move(token), std::move(clock)});
  for (std::string_view prefix : {"/", "/api/users/"}) {
    server.Post(Pattern(prefix, "user.create"), Guarded(context, CreateResult));
    server.Get(Pattern(prefix, "user.scores"), Guarded(context, TopOfAllTime));
    server.Get(Pattern(prefix, "user.today"), Guarded(context, TopOfToday));
    server.Post(Pattern(prefix, "user.neighbors"), Guarded(context, Neighbours));
    server.Post(Pattern(prefix, "user.neighbors.today"),
                WithoutBody(Guarded(context, NeighboursToday)));
  }
}

}  // namespace leaderboard_server
