#include "apps/leaderboard-server/RequestBody.h"

#include "apps/leaderboard-server/Refusal.h"

#include <fmt/format.h>

namespace leaderboard_server {
namespace {

[[noreturn]] void TooLarge() {
  throw Refusal(413, fmt::format("the body is longer than {} bytes", kMaxBodyBytes), true);
}

}  // namespace

std::string ReadBody(const httplib::Request& request, const httplib::ContentReader& content) {
  // HTTP lets a POST without a body leave out Content-Length; reading one would wait for the end
  // of the connection.
  if (!request.has_header("Content-Length") && !request.has_header("Transfer-Encoding")) return {};
  if (request.get_header_value<uint64_t>("Content-Length") > kMaxBodyBytes) TooLarge();
  // The library would read a body in any other coding as if it were plain.
  const std::string coding = request.get_header_value("Content-Encoding");
  if (!coding.empty() && coding != "gzip" && coding != "deflate" && coding != "br" &&
      coding != "identity") {
    throw Refusal(415, "the body's Content-Encoding is not gzip, deflate or br", true);
  }

  std::string body;
  bool tooLarge = false;
  const bool complete = content([&](const char* data, size_t size) {
    tooLarge = size > kMaxBodyBytes - body.size();
    if (!tooLarge) body.append(data, size);
    return !tooLarge;
  });
  if (tooLarge) TooLarge();
  if (!complete) throw Refusal(400, "the body cannot be read", true);
  return body;
}

}  // namespace leaderboard_server
