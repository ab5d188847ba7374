// A request the server refuses because of what the client sent; its text goes back with a 400.
#pragma once

#include <stdexcept>

namespace leaderboard_server {

class BadRequest : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace leaderboard_server
