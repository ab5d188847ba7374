/*
 * Compares a request's origin with the configured list and works out the CORS headers to add, plus
 * the whole answer when the request is a preflight. ApplyCors takes the needed lines from the
 * httplib request, CorsFor decides from plain strings alone, and ApplyCors copies the outcome into
 * the response. OriginProblem stands apart: it judges the form of an origin, which CorsFor does
 * not check again.
 */
#include "apps/leaderboard-server/CorsPolicy.h"

#include <algorithm>
#include <cctype>

namespace leaderboard_server {
namespace {

// The headers the game sends; a browser asks for them in lower case.
constexpr std::string_view kAllowedHeaders = "authorization, content-type, accept";
constexpr int kNoContent = 204;
constexpr int kForbidden = 403;

std::string Lower(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

std::string_view Trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// One unknown name refuses the whole list; empty names pass, so a missing line or a trailing comma
// does no harm. For "Accept, x-id" the first comma is at 6, "accept" matches and start becomes 7;
// then "x-id" returns false.
bool HeadersAllowed(std::string_view requested) {
  for (size_t start = 0; start <= requested.size();) {
    const size_t comma = std::min(requested.find(',', start), requested.size());
    const std::string name = Lower(Trimmed(requested.substr(start, comma - start)));
    // These names mirror kAllowedHeaders; change both together, or preflights will refuse a header
    // they advertise.
    if (!name.empty() && name != "authorization" && name != "content-type" && name != "accept")
      return false;
    start = comma + 1;
  }
  return true;
}

}  // namespace

std::string OriginProblem(std::string_view origin) {
  if (origin == "*" || origin == "null")
    return "name each page's origin; \"*\" and \"null\" would let any page use the token";
  const size_t scheme = origin.find("://");
  const std::string_view kind = origin.substr(0, scheme);
  if (scheme == std::string_view::npos || (kind != "http" && kind != "https"))
    return "an origin starts with http:// or https://";
  // Safe to compute only because a missing "://" has already returned above.
  const std::string_view host = origin.substr(scheme + 3);
  if (host.empty() || host.find_first_of("/?#@ *") != std::string_view::npos)
    return "an origin is a scheme and a host with an optional port, with no path";
  return {};
}

CorsAnswer CorsFor(const std::vector<std::string>& allowedOrigins, std::string_view method,
                   std::string_view origin, std::string_view requestedMethod,
                   std::string_view requestedHeaders) {
  CorsAnswer answer;
  if (allowedOrigins.empty()) return answer;
  answer.preflight = method == "OPTIONS" && !requestedMethod.empty();
  // Set even when the origin is refused, so a cache does not hand one origin's answer to another.
  answer.headers.emplace_back("Vary", "Origin");
  // The match is exact text: case, port and a trailing slash all count.
  const bool allowed = !origin.empty() && std::find(allowedOrigins.begin(), allowedOrigins.end(),
                                                    origin) != allowedOrigins.end();
  if (answer.preflight) {
    const bool methodAllowed = requestedMethod == "GET" || requestedMethod == "POST";
    if (!allowed || !methodAllowed || !HeadersAllowed(requestedHeaders)) {
      // A refused preflight leaves with Vary alone, without any allowance.
      answer.status = kForbidden;
      return answer;
    }
    answer.status = kNoContent;
    answer.headers.emplace_back("Access-Control-Allow-Methods", "GET, POST");
    answer.headers.emplace_back("Access-Control-Allow-Headers", kAllowedHeaders);
    answer.headers.emplace_back("Access-Control-Max-Age", "600");
  }
  if (allowed) answer.headers.emplace_back("Access-Control-Allow-Origin", std::string(origin));
  return answer;
}

bool ApplyCors(const std::vector<std::string>& allowedOrigins, const httplib::Request& request,
               httplib::Response& response) {
  const CorsAnswer answer = CorsFor(allowedOrigins, request.method,
                                    request.get_header_value("Origin"),
                                    request.get_header_value("Access-Control-Request-Method"),
                                    request.get_header_value("Access-Control-Request-Headers"));
  for (const auto& [name, value] : answer.headers) response.set_header(name, value);
  // For other requests status is still 0 and must not overwrite the response's own.
  if (answer.preflight) response.status = answer.status;
  return answer.preflight;
}

}  // namespace leaderboard_server
