#include "apps/leaderboard-server/BoardIndex.h"

#include <algorithm>
#include <iterator>

namespace leaderboard_server {

void BoardIndex::Put(const Standing& best) {
  auto [row, added] = _rows.try_emplace(best.email, best);
  if (!added) {
    _order.erase(Place{row->second.score, row->second.id});
    row->second = best;
  }
  _order.insert({Place{best.score, best.id}, &row->second});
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
