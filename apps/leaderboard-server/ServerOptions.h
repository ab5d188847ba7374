// The command line of the leaderboard server; each option can also come from the environment.
#pragma once

#include "apps/leaderboard-server/ServerConfig.h"

#include <CLI/CLI.hpp>

namespace leaderboard_server {

// Fills `config` when `app` parses; the token is best given through LEADERBOARD_TOKEN, so that it
// does not show in the process list.
void AddServerOptions(CLI::App& app, ServerConfig& config);

}  // namespace leaderboard_server
