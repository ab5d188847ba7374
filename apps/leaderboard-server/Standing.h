// The rows a board lists: a player's best result, and a player's place with the rows beside it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace leaderboard_server {

// One row of a list: a player's best result on a board.
struct Standing {
  std::int64_t id = 0;  // the stored result's identifier
  std::string email;
  std::int64_t score = 0;
  std::string postStamp;
};

// A player's place on a board and the rows from the one above to the one below.
struct Neighbourhood {
  std::int64_t position = 0;  // counted from 1
  std::vector<Standing> rows;
};

}  // namespace leaderboard_server
