// One board's standings held in memory in list order, so a player's place and the rows beside it
// cost a tree walk instead of counting every better row in SQLite.
#pragma once

#include "apps/leaderboard-server/Standing.h"

#include <ext/pb_ds/assoc_container.hpp>
#include <ext/pb_ds/tree_policy.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace leaderboard_server {

class BoardIndex {
 public:
  // Makes `result` the player's row when it ranks above the one they have, or they have none;
  // true when it did. Results may come in any order: of two equal scores the earlier stands.
  bool Offer(const Standing& result);
  // The first `count` rows in list order.
  std::vector<Standing> Top(size_t count) const;
  // Empty when the player has no row on the board.
  std::optional<Neighbourhood> Around(std::string_view email) const;

 private:
  // List order: higher score first, then the result stored first.
  struct Place {
    std::int64_t score;
    std::int64_t id;
    bool operator<(const Place& other) const {
      return score != other.score ? score > other.score : id < other.id;
    }
  };
  // The tree counts the rows under each node, which gives a row's place in O(log n).
  using Order = __gnu_pbds::tree<Place, const Standing*, std::less<Place>, __gnu_pbds::rb_tree_tag,
                                 __gnu_pbds::tree_order_statistics_node_update>;

  // A tree rather than a hash table: a hash table's rehash stopped every upload for 80 ms once a
  // board held a few hundred thousand players.
  std::map<std::string, Standing, std::less<>> _rows;
  Order _order;  // points into _rows, whose elements stay put
};

}  // namespace leaderboard_server
