// The body of an upload or a neighbour request as the server reads it: a record within the
// limits, or a BadRequest.
#include "apps/leaderboard-server/BadRequest.h"
#include "apps/leaderboard-server/ResultRecord.h"
#include "apps/leaderboard-server/ServerTime.h"
#include "fuzz/support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace leaderboard_server;
  ResultRecord record;
  try {
    record = ParseResultRecord(vorn_fuzz::Text(data, size));
  } catch (const BadRequest&) {
    return 0;
  }
  vorn_fuzz::Require(record.score >= 0 && record.score <= kMaxScore, "a score within range");
  vorn_fuzz::Require(record.email.size() <= kMaxEmailBytes, "an address within its length");
  vorn_fuzz::Require(IsStamp(record.postStamp), "a valid post stamp");
  return 0;
}
