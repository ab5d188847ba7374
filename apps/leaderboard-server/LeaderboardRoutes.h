// The five operations the game calls, under the root and under "/api/users/" (the path the game's
// base URL ends in). The token is checked before anything of a request's body is read, bodies are
// read up to 16 KB after any decompression, and uploads are rate-limited by address and player.
#pragma once

#include "apps/leaderboard-server/RequestFrame.h"
#include "apps/leaderboard-server/ResultStore.h"
#include "apps/leaderboard-server/ServerConfig.h"

#include <httplib.h>

namespace leaderboard_server {

// `store` must outlive `server`. Returns what the front end asks of a request whose body has not
// all come yet: whether it is answered without it.
AnsweredBeforeBody AddLeaderboardRoutes(httplib::Server& server, ResultStore& store,
                                        const ServerConfig& config);

}  // namespace leaderboard_server
