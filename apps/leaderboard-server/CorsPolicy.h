// Which web pages may call the server from a browser: the origins given with --allow-origin, each
// named whole ("https://game.example.org", a port when it is not the scheme's). Never a wildcard:
// the requests carry the token. A preflight (OPTIONS with Access-Control-Request-Method) is
// answered before the token is checked, since browsers send it without one; other answers carry
// the allowance for an allowed origin. An origin not on the list gets no allowance, so its page
// cannot read the answer.
#pragma once

#include <httplib.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace leaderboard_server {

struct CorsAnswer {
  bool preflight = false;  // answer with `status` and `headers` and nothing else
  int status = 0;
  std::vector<std::pair<std::string, std::string>> headers;  // to add to the answer
};

// What the answer to a request with these lines needs; `origin` and the two requested lines are
// empty when the request has none.
CorsAnswer CorsFor(const std::vector<std::string>& allowedOrigins, std::string_view method,
                   std::string_view origin, std::string_view requestedMethod,
                   std::string_view requestedHeaders);

// Why `origin` cannot be allowed; empty when it can.
std::string OriginProblem(std::string_view origin);

// The hook for the HTTP front end: adds the headers to `response`; true when it answered a
// preflight, which then needs nothing more.
bool ApplyCors(const std::vector<std::string>& allowedOrigins, const httplib::Request& request,
               httplib::Response& response);

}  // namespace leaderboard_server
