/*
 * Turns an upload's JSON body, or a score given as text, into checked values, and throws
 * BadRequest with the reason at the first rule broken. ParseResultRecord checks the shape, then
 * the members' presence and types, then their contents. Both ways in hold a score to 0 through
 * kMaxScore.
 */
#include "apps/leaderboard-server/ResultRecord.h"

#include "apps/leaderboard-server/BadRequest.h"
#include "apps/leaderboard-server/ServerTime.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <charconv>

namespace leaderboard_server {
namespace {

// The reference points into `object`, which must outlive it.
const nlohmann::json& Member(const nlohmann::json& object, const char* name) {
  const auto found = object.find(name);
  if (found == object.end()) throw BadRequest(fmt::format("missing member \"{}\"", name));
  return *found;
}

[[noreturn]] void ScoreOutOfRange() {
  throw BadRequest(fmt::format("\"Score\" must be between 0 and {}", kMaxScore));
}

std::int64_t CheckedScore(std::int64_t score) {
  if (score < 0 || score > kMaxScore) ScoreOutOfRange();
  return score;
}

// The JSON reader keeps non-negative integers unsigned, so a huge one never wraps below.
std::int64_t ScoreOf(const nlohmann::json& score) {
  // A negative integer such as -5 is kept signed, so it ends here with the range message.
  if (!score.is_number_unsigned()) ScoreOutOfRange();
  const auto value = score.get<std::uint64_t>();
  // Compared unsigned, since 2^63 cast first would turn negative and pass.
  if (value > static_cast<std::uint64_t>(kMaxScore)) ScoreOutOfRange();
  return static_cast<std::int64_t>(value);
}

}  // namespace

ResultRecord ParseResultRecord(std::string_view body) {
  // With exceptions off, malformed input comes back as a discarded value.
  const nlohmann::json json = nlohmann::json::parse(body, nullptr, false);
  if (json.is_discarded()) throw BadRequest("malformed JSON");
  if (!json.is_object()) throw BadRequest("the body must be a JSON object");

  const nlohmann::json& email = Member(json, "Email");
  const nlohmann::json& score = Member(json, "Score");
  const nlohmann::json& stamp = Member(json, "PostStamp");
  if (!email.is_string()) throw BadRequest("\"Email\" must be a string");
  if (!score.is_number_integer()) throw BadRequest("\"Score\" must be an integer");
  if (!stamp.is_string()) throw BadRequest("\"PostStamp\" must be a string");

  ResultRecord record;
  record.email = email.get<std::string>();
  if (record.email.size() > kMaxEmailBytes) {
    throw BadRequest(fmt::format("\"Email\" is longer than {} bytes", kMaxEmailBytes));
  }
  if (record.email.find('\0') != std::string::npos) {
    throw BadRequest("\"Email\" holds a NUL character");
  }
  record.score = ScoreOf(score);
  record.postStamp = stamp.get<std::string>();
  if (!IsStamp(record.postStamp)) {
    throw BadRequest("\"PostStamp\" must be a date-time written as yyyy-MM-ddTHH:mm:ss");
  }
  return record;
}

std::int64_t ParseScoreText(std::string_view text) {
  std::int64_t score = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), score);
  // from_chars stops at the first character it cannot use, so "12x" leaves `end` short of the
  // text's end; a number too big for 64 bits sets `error`.
  if (text.empty() || error != std::errc{} || end != text.data() + text.size()) {
    throw BadRequest("the score must be a decimal integer");
  }
  return CheckedScore(score);
}

}  // namespace leaderboard_server
