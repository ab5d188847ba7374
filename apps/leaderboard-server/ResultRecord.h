// The result record the game uploads ({"Email", "Score", "PostStamp"}) and its checks.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace leaderboard_server {

// The game sends 32-bit scores; nothing below zero is ever earned.
constexpr std::int64_t kMaxScore = 2147483647;
// The longest address a mail system accepts (RFC 5321 path limit less the brackets).
constexpr size_t kMaxEmailBytes = 254;

struct ResultRecord {
  std::string email;
  std::int64_t score = 0;
  std::string postStamp;
};

// Reads a request body; throws BadRequest for malformed JSON, a missing member, a wrong type or
// a value out of range, or an address holding NUL (which PostgreSQL text cannot hold, so no store
// takes it). Members with other names are ignored.
ResultRecord ParseResultRecord(std::string_view body);

// Reads a decimal score from a query parameter; throws BadRequest unless it is in range.
std::int64_t ParseScoreText(std::string_view text);

}  // namespace leaderboard_server
