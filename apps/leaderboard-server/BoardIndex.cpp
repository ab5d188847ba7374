/*
 * Keeps each player's best result in a map by e-mail and ranks pointers to those rows in a second
 * tree. Offer must change both together, since Top and Around rely on them matching. Nothing here
 * locks.
 */
#include "apps/leaderboard-server/BoardIndex.h"

#include <algorithm>
#include <iterator>

namespace leaderboard_server {

bool BoardIndex::Offer(const Standing& result) {
  const Place place{result.score, result.id};
  auto [row, added] = _rows.try_emplace(result.email, result);
  if (!added) {
    const Place held{row->second.score, row->second.id};
    // With 500 points under id 7 held, 500 under id 3 replaces it and 500 under id 9 is refused.
    if (!(place < held)) return false;
    // Left in, the old key would list the player twice.
    _order.erase(held);
    row->second = result;
  }
  _order.insert({place, &row->second});
  return true;
}

std::vector<Standing> BoardIndex::Top(size_t count) const {
  std::vector<Standing> rows;
  rows.reserve(std::min(count, _rows.size()));
  for (auto place = _order.begin(); place != _order.end() && rows.size() < count; ++place) {
    rows.push_back(*place->second);
  }
  return rows;
}

std::optional<Neighbourhood> BoardIndex::Around(std::string_view email) const {
  const auto row = _rows.find(email);
  if (row == _rows.end()) return std::nullopt;
  const Standing& player = row->second;
  const auto place = _order.find(Place{player.score, player.id});

  Neighbourhood around;
  // order_of_key counts the better rows: two of them give position 3.
  around.position = static_cast<std::int64_t>(_order.order_of_key(place->first)) + 1;
  // The game numbers the rows from the one above the player, so the leader is sent alone.
  if (around.position == 1) {
    around.rows.push_back(player);
    return around;
  }
  around.rows.push_back(*std::prev(place)->second);
  around.rows.push_back(player);
  if (const auto below = std::next(place); below != _order.end()) {
    around.rows.push_back(*below->second);
  }
  return around;
}

}  // namespace leaderboard_server
