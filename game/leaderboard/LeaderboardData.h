// One composed list: the top list with the local player merged in, and the rows around the
// player when the player ranks below the top ten. Rows are shared so that `player` can be told
// apart by identity, as the screen marks the player's own row.
#pragma once

#include <memory>
#include <vector>

#include "game/leaderboard/User.h"

namespace Leaderboard {

class LeaderboardData {
 public:
  std::vector<std::shared_ptr<User>> top;  // highest score first
  std::vector<std::shared_ptr<User>> entriesAroundPlayer;
  std::shared_ptr<User> player;  // a row of `top`, or of `entriesAroundPlayer` once they came
  int playerPos = 0;             // counted from 1, as the server reported it
};

}  // namespace Leaderboard
