// Compares a request's Authorization value with the configured token in constant time.
#pragma once

#include <string_view>

namespace leaderboard_server {

// Both sides are hashed first, so neither the content nor the length of the token leaks through
// the time a refusal takes.
bool TokenMatches(std::string_view given, std::string_view expected);

}  // namespace leaderboard_server
