// Reading the server's user objects: member names match without regard to letter case, other
// members are ignored, missing ones keep the User defaults. Anything else throws.
#pragma once

#include <nlohmann/json.hpp>

#include <memory>
#include <stdexcept>
#include <vector>

#include "game/leaderboard/User.h"

namespace Leaderboard {

// Throws std::invalid_argument when `users` is not an array of well-formed user objects.
std::vector<std::shared_ptr<User>> ReadUsers(const nlohmann::json& users);

// The member of `object` whose name equals `name` ignoring ASCII case; nullptr when none.
const nlohmann::json* FindMemberIgnoringCase(const nlohmann::json& object, std::string_view name);

}  // namespace Leaderboard
