#include "apps/leaderboard-server/PostgresBoards.h"

#include "apps/leaderboard-server/ResultStore.h"

namespace leaderboard_server {
namespace {

// A snapshot that sees no transaction, so the first look reads the whole board.
const char* const kSawNothing = "1:1:";

// Every day the game shows is today or yesterday; older days are read again when asked for.
constexpr size_t kDayBoardsHeld = 2;

// The first row: the snapshot this statement reads with, where the next look starts, and whether
// the database is behind the last one (restored from a backup), which makes the board read anew.
// Then the board's rows written by transactions the last look's snapshot did not see: those from
// its xmax on and those it found running. Every other one had ended by then, so a long transaction
// elsewhere (a backup's) widens nothing.
const char* const kChanges = R"sql(
SELECT 0 AS kind, pg_current_snapshot()::text,
       pg_snapshot_xmax(pg_current_snapshot()) < pg_snapshot_xmax($2::pg_snapshot),
       0::bigint, '', 0::bigint, ''
UNION ALL
SELECT 1, '', false, result_id, email, score, post_stamp FROM standings
WHERE board = $1::text AND changed >= pg_snapshot_xmax($2::pg_snapshot)
UNION ALL
SELECT 1, '', false, result_id, email, score, post_stamp FROM standings
WHERE board = $1::text AND changed IN (SELECT pg_snapshot_xip($2::pg_snapshot)))sql";

}  // namespace

std::optional<Neighbourhood> PostgresBoards::Around(std::string_view board,
                                                    std::string_view email) {
  const std::shared_ptr<Held> held = Find(board);
  std::lock_guard lock(held->mutex);
  CatchUp(*held, board);
  return held->index.Around(email);
}

std::shared_ptr<PostgresBoards::Held> PostgresBoards::Find(std::string_view board) {
  std::lock_guard lock(_mutex);
  if (const auto found = _boards.find(board); found != _boards.end()) return found->second;
  auto held = std::make_shared<Held>();
  held->seen = kSawNothing;
  _boards.emplace(std::string(board), held);
  // Day names sort by date, so the oldest days go first; the board just added stays.
  size_t days = 0;
  for (const auto& [name, rows] : _boards) days += name == ResultStore::kAllTime ? 0 : 1;
  for (auto day = _boards.begin(); days > kDayBoardsHeld;) {
    if (day->first == ResultStore::kAllTime || day->first == board) {
      ++day;
    } else {
      day = _boards.erase(day);  // a caller still holding it finishes with its own copy
      --days;
    }
  }
  return held;
}

void PostgresBoards::CatchUp(Held& held, std::string_view board) {
  for (;;) {
    const PostgresRows rows = _pool.Run([&](PostgresConnection& db) {
      return db.Query(kChanges, {std::string(board), held.seen});
    });
    std::string seen;
    bool behind = false;
    for (int row = 0; row < rows.Count(); ++row) {
      if (rows.Int(row, 0) == 0) {
        seen = rows.Text(row, 1);
        behind = rows.Text(row, 2) == "t";
      }
    }
    if (behind) {
      held.index = BoardIndex();
      held.seen = kSawNothing;
      continue;
    }
    // A player's row only ever moves up, so rows in any order land where they belong.
    for (int row = 0; row < rows.Count(); ++row) {
      if (rows.Int(row, 0) == 1) {
        held.index.Offer({rows.Int(row, 3), rows.Text(row, 4), rows.Int(row, 5), rows.Text(row, 6)});
      }
    }
    held.seen = std::move(seen);
    return;
  }
}

}  // namespace leaderboard_server
