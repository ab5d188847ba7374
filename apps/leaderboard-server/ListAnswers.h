// The JSON the game reads back: top lists as an array of user objects, neighbour lists as
// [position, [users]] or the bare "[[]]" when there is nothing to show.
#pragma once

#include "apps/leaderboard-server/Standing.h"

#include <optional>
#include <string>
#include <vector>

namespace leaderboard_server {

std::string TopListJson(const std::vector<Standing>& rows);
std::string NeighbourhoodJson(const std::optional<Neighbourhood>& around);

}  // namespace leaderboard_server
