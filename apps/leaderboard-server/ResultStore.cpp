#include "apps/leaderboard-server/ResultStore.h"

#include "apps/leaderboard-server/ServerTime.h"
#include "engine/core/Log.h"

namespace leaderboard_server {
namespace {

constexpr int kSchemaVersion = 1;

// A board lists players by score, highest first; ties go to the result stored first.
const char* const kSchema = R"sql(
CREATE TABLE IF NOT EXISTS results(
  id INTEGER PRIMARY KEY,
  email TEXT NOT NULL,
  score INTEGER NOT NULL,
  post_stamp TEXT NOT NULL,
  UNIQUE(email, score, post_stamp));
CREATE TABLE IF NOT EXISTS standings(
  board TEXT NOT NULL,
  email TEXT NOT NULL,
  result_id INTEGER NOT NULL REFERENCES results(id),
  score INTEGER NOT NULL,
  post_stamp TEXT NOT NULL,
  PRIMARY KEY(board, email)) WITHOUT ROWID;
CREATE INDEX IF NOT EXISTS standings_by_rank ON standings(board, score DESC, result_id);
)sql";

const std::string kColumns = "SELECT result_id, email, score, post_stamp FROM standings ";

// Copying the WAL back into the database file ends in an fsync that can take a loaded disk tens of
// milliseconds; a background thread does it, so no request waits for one.
constexpr std::chrono::milliseconds kCheckpointInterval{500};

void PrepareConnection(SqliteConnection& connection) {
  connection.Execute("PRAGMA journal_mode=WAL");
  // In WAL mode this loses no committed data when the process dies, only on power loss.
  connection.Execute("PRAGMA synchronous=NORMAL");
  connection.Execute("PRAGMA wal_autocheckpoint=0");
}

std::optional<Standing> NextStanding(SqliteStatement& row) {
  if (!row.Step()) return std::nullopt;
  return Standing{row.Int(0), row.Text(1), row.Int(2), row.Text(3)};
}

bool Insert(SqliteConnection& db, const ResultRecord& record) {
  db.Query("INSERT OR IGNORE INTO results(email, score, post_stamp) VALUES(?1, ?2, ?3)")
      ->Bind(1, record.email)
      .Bind(2, record.score)
      .Bind(3, record.postStamp)
      .Step();
  if (db.Changes() == 0) return false;

  const std::int64_t id = db.LastInsertId();
  for (std::string_view board : {ResultStore::kAllTime, DayOfStamp(record.postStamp)}) {
    db.Query(
          "INSERT INTO standings(board, email, result_id, score, post_stamp) "
          "VALUES(?1, ?2, ?3, ?4, ?5) ON CONFLICT(board, email) DO UPDATE SET "
          "result_id = excluded.result_id, score = excluded.score, "
          "post_stamp = excluded.post_stamp WHERE excluded.score > standings.score")
        ->Bind(1, board)
        .Bind(2, record.email)
        .Bind(3, id)
        .Bind(4, record.score)
        .Bind(5, record.postStamp)
        .Step();
  }
  return true;
}

// The row just better than `player` (`better`) or just worse: first among equal scores, then
// across the nearest other score. Two index seeks instead of one OR the planner cannot use.
std::optional<Standing> Adjacent(SqliteConnection& db, std::string_view board,
                                 const Standing& player, bool better) {
  const std::string sameScore =
      better ? "WHERE board = ?1 AND score = ?2 AND result_id < ?3 ORDER BY result_id DESC LIMIT 1"
             : "WHERE board = ?1 AND score = ?2 AND result_id > ?3 ORDER BY result_id LIMIT 1";
  const std::string otherScore =
      better ? "WHERE board = ?1 AND score > ?2 ORDER BY score, result_id DESC LIMIT 1"
             : "WHERE board = ?1 AND score < ?2 ORDER BY score DESC, result_id LIMIT 1";
  {
    auto tie = db.Query(kColumns + sameScore);
    tie->Bind(1, board).Bind(2, player.score).Bind(3, player.id);
    if (auto row = NextStanding(*tie)) return row;
  }
  auto other = db.Query(kColumns + otherScore);
  other->Bind(1, board).Bind(2, player.score);
  return NextStanding(*other);
}

}  // namespace

ResultStore::ResultStore(const std::filesystem::path& path, size_t connections)
    : _pool(path, connections, PrepareConnection), _checkpointConnection(path) {
  {
    auto db = _pool.Acquire();
    SqliteTransaction transaction(*db, SqliteTransaction::Kind::Write);
    db->Execute(kSchema);
    db->Execute("PRAGMA user_version = " + std::to_string(kSchemaVersion));
    transaction.Commit();
  }
  _checkpointer = std::jthread([this](std::stop_token stop) { CheckpointUntilStopped(stop); });
}

void ResultStore::CheckpointUntilStopped(std::stop_token stop) {
  std::unique_lock lock(_checkpointMutex);
  for (;;) {
    // Wakes early only when asked to stop.
    _checkpointWake.wait_for(lock, stop, kCheckpointInterval, [] { return false; });
    if (stop.stop_requested()) return;
    try {
      // Passive: copies what no reader still needs and never blocks a reader or the writer.
      _checkpointConnection.Execute("PRAGMA wal_checkpoint(PASSIVE)");
    } catch (const std::exception& error) {
      engine::Log::Warningf("{}", error.what());
    }
  }
}

bool ResultStore::Add(const ResultRecord& record) {
  return AddAll({&record, 1}) == 1;
}

size_t ResultStore::AddAll(std::span<const ResultRecord> records) {
  auto db = _pool.Acquire();
  std::lock_guard lock(_writer);  // taken second, so no writer holds it while waiting for a reader
  SqliteTransaction transaction(*db, SqliteTransaction::Kind::Write);
  size_t added = 0;
  for (const ResultRecord& record : records) added += Insert(*db, record) ? 1 : 0;
  transaction.Commit();
  return added;
}

std::vector<Standing> ResultStore::Top(std::string_view board, size_t count) {
  auto db = _pool.Acquire();
  auto query = db->Query(kColumns + "WHERE board = ?1 ORDER BY score DESC, result_id LIMIT ?2");
  query->Bind(1, board).Bind(2, static_cast<std::int64_t>(count));
  std::vector<Standing> rows;
  while (auto row = NextStanding(*query)) rows.push_back(std::move(*row));
  return rows;
}

std::optional<Neighbourhood> ResultStore::Around(std::string_view board, std::string_view email) {
  auto db = _pool.Acquire();
  // One read transaction, so the rank and the rows come from the same snapshot.
  SqliteTransaction snapshot(*db, SqliteTransaction::Kind::Read);

  std::optional<Standing> player;
  {
    auto own = db->Query(kColumns + "WHERE board = ?1 AND email = ?2");
    own->Bind(1, board).Bind(2, email);
    player = NextStanding(*own);
  }
  if (!player) return std::nullopt;

  Neighbourhood around;
  {
    auto rank = db->Query(
        "SELECT (SELECT COUNT(*) FROM standings WHERE board = ?1 AND score > ?2) + "
        "(SELECT COUNT(*) FROM standings WHERE board = ?1 AND score = ?2 AND result_id < ?3)");
    rank->Bind(1, board).Bind(2, player->score).Bind(3, player->id).Step();
    around.position = rank->Int(0) + 1;
  }
  // The game numbers the rows from the one above the player, so the leader is sent alone.
  if (around.position == 1) {
    around.rows.push_back(*player);
    return around;
  }
  if (auto above = Adjacent(*db, board, *player, true)) around.rows.push_back(*above);
  around.rows.push_back(*player);
  if (auto below = Adjacent(*db, board, *player, false)) around.rows.push_back(*below);
  return around;
}

}  // namespace leaderboard_server
