// One player as the server lists it.
#pragma once

#include <cstdint>
#include <string>

#include "game/leaderboard/LeaderboardApi.h"

namespace Leaderboard {

class User {
 public:
  User() : PostStamp(LeaderboardApi::GetDate()) {}
  // PostStamp is the current server time; Id stays 0.
  User(std::string email, std::int64_t score)
      : Email(std::move(email)), Score(score), PostStamp(LeaderboardApi::GetDate()) {}

  std::int32_t Id = 0;  // the server's; carried, never used
  std::string Email;    // empty when the server sent none
  std::int64_t Score = 0;
  LeaderboardApi::DateTime PostStamp;
};

}  // namespace Leaderboard
