// The boards one instance has been asked to rank on, held in memory and brought up to date from
// PostgreSQL before each answer: only the rows written since the last look travel, and a place is
// read from the tree, so a neighbour list costs the same at any rank.
#pragma once

#include "apps/leaderboard-server/BoardIndex.h"
#include "apps/leaderboard-server/PostgresPool.h"

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace leaderboard_server {

class PostgresBoards {
 public:
  explicit PostgresBoards(PostgresPool& pool) : _pool(pool) {}

  // Sees every result committed before it was called, by any instance.
  std::optional<Neighbourhood> Around(std::string_view board, std::string_view email);

 private:
  struct Held {
    std::mutex mutex;  // one look at the database at a time, and no reads while it lands
    BoardIndex index;
    std::string seen;  // the database snapshot the index holds everything of
  };

  std::shared_ptr<Held> Find(std::string_view board);
  void CatchUp(Held& held, std::string_view board);

  PostgresPool& _pool;
  std::mutex _mutex;
  std::map<std::string, std::shared_ptr<Held>, std::less<>> _boards;
};

}  // namespace leaderboard_server
