// Thrown when the database cannot be reached for now; the request is answered 503, and the game
// keeps its result to send again.
#pragma once

#include <stdexcept>

namespace leaderboard_server {

class StoreUnavailable : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace leaderboard_server
