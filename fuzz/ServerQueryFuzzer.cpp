// The query string of a request for today's neighbours, decoded as the server library decodes
// it: the score parameter reads as a score within range or is refused with a BadRequest.
#include <httplib.h>

#include "apps/leaderboard-server/BadRequest.h"
#include "apps/leaderboard-server/ResultRecord.h"
#include "apps/leaderboard-server/ServerTime.h"
#include "fuzz/support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace leaderboard_server;
  httplib::Params params;
  httplib::detail::parse_query_text(vorn_fuzz::Text(data, size), params);
  for (const auto& [name, value] : params) {
    IsStamp(value);
    try {
      const std::int64_t score = ParseScoreText(value);
      vorn_fuzz::Require(score >= 0 && score <= kMaxScore, "a score within range");
    } catch (const BadRequest&) {
    }
  }
  return 0;
}
