/*
 * Builds both answers from one array of user objects and writes them as compact text.
 */
#include "apps/leaderboard-server/ListAnswers.h"

#include <nlohmann/json.hpp>

namespace leaderboard_server {
namespace {

// Members in the order the game's user record declares them.
nlohmann::ordered_json UserArray(const std::vector<Standing>& rows) {
  // Made an array explicitly, so that no rows give "[]" and not "null".
  auto users = nlohmann::ordered_json::array();
  for (const Standing& row : rows) {
    // Each inner pair starts with a string, so the library reads the braces as an object.
    users.push_back(
        {{"Id", row.id}, {"Email", row.email}, {"Score", row.score}, {"PostStamp", row.postStamp}});
  }
  return users;
}

}  // namespace

std::string TopListJson(const std::vector<Standing>& rows) {
  return UserArray(rows).dump();
}

std::string NeighbourhoodJson(const std::optional<Neighbourhood>& around) {
  if (!around) return "[[]]";
  return nlohmann::ordered_json::array({around->position, UserArray(around->rows)}).dump();
}

}  // namespace leaderboard_server
