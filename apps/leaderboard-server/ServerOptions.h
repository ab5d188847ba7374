// The command line of the leaderboard server; each option can also come from the environment.
#pragma once

#include "apps/leaderboard-server/ServerConfig.h"

#include <CLI/CLI.hpp>

namespace leaderboard_server {

// Fills `config` when `app` parses. The token comes from LEADERBOARD_TOKEN or from the file named
// by --token-file, never from an argument, which every user of the machine can read in the
// process list.
void AddServerOptions(CLI::App& app, ServerConfig& config);

}  // namespace leaderboard_server
