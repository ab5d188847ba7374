// The five operations the game calls, each behind the token check, under the root and under
// "/api/users/" (the path the game's base URL ends in).
#pragma once

#include "apps/leaderboard-server/ResultStore.h"
#include "apps/leaderboard-server/ServerTime.h"

#include <httplib.h>

#include <string>

namespace leaderboard_server {

// `store` must outlive `server`.
void AddLeaderboardRoutes(httplib::Server& server, ResultStore& store, std::string token,
                          ServerClock clock);

}  // namespace leaderboard_server
