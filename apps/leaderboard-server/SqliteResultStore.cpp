#include "apps/leaderboard-server/SqliteResultStore.h"

#include "apps/leaderboard-server/ServerTime.h"
#include "engine/core/Log.h"

namespace leaderboard_server {
namespace {

constexpr int kSchemaVersion = 1;

// A board lists players by score, highest first; ties go to the result stored first. Boards are
// ranked in memory, so the rank order has no index: one would cost every upload two page writes.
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
DROP INDEX IF EXISTS standings_by_rank;
)sql";

const std::string kColumns = "SELECT result_id, email, score, post_stamp FROM standings ";

// Besides the all-time board, today's and yesterday's stay in memory; older days are read again
// from SQLite if anyone asks for them.
constexpr size_t kDayBoardsInMemory = 2;

// Copying the WAL back into the database file ends in an fsync that can take a loaded disk tens of
// milliseconds; a background thread does it, so no request waits for one.
constexpr std::chrono::milliseconds kCheckpointInterval{500};
// Under steady uploads new frames arrive while a checkpoint copies, so the WAL is seldom wholly
// copied when a writer starts, which is when SQLite rewinds it. Past this many frames (256 MiB of
// 4 KiB pages, a few seconds of uploads at 5,000 a second) writers are held for one pass that
// copies the rest. The file is not cut back after a rewind, since truncating it stalled that
// write for ~45 ms; it stays near this bound.
constexpr std::int64_t kWalRewindFrames = 65536;
// The held pass copies and syncs what came in during the pass before it; passes without writers
// held go on until one had at most this many frames to copy, so the held one has as few and
// takes 3-5 ms. Should they not get there, writers are held only once the WAL is this many
// times past its bound, so that it stays bounded on a disk slower than the uploads.
constexpr std::int64_t kHeldPassFrames = 256;
constexpr int kCatchUpPasses = 8;
constexpr std::int64_t kWalOverrunFactor = 4;

// Pages the writer keeps in memory: the indexes a new result touches stay there between uploads.
constexpr int kWriterCacheKibibytes = 8 * 1024;

void PrepareConnection(SqliteConnection& connection) {
  connection.Execute("PRAGMA journal_mode=WAL");
  connection.Execute("PRAGMA cache_size=-" + std::to_string(kWriterCacheKibibytes));
  // In WAL mode this loses no committed data when the process dies, only on power loss.
  connection.Execute("PRAGMA synchronous=NORMAL");
  connection.Execute("PRAGMA wal_autocheckpoint=0");
}

struct WalState {
  std::int64_t frames = 0;  // in the WAL
  std::int64_t copied = 0;  // of those, now in the database file
};

WalState CheckpointPassive(SqliteConnection& db) {
  // Passive: copies what no reader still needs and never blocks a reader or the writer.
  auto checkpoint = db.Query("PRAGMA wal_checkpoint(PASSIVE)");
  checkpoint->Step();
  return {checkpoint->Int(1), checkpoint->Int(2)};
}

std::optional<Standing> NextStanding(SqliteStatement& row) {
  if (!row.Step()) return std::nullopt;
  return Standing{row.Int(0), row.Text(1), row.Int(2), row.Text(3)};
}

// What a new result changed: its identifier and the boards on which it became the player's best.
struct Inserted {
  std::int64_t id = 0;
  std::vector<std::string_view> improvedBoards;  // views of constants or of the record's stamp
};

// Empty for a result already stored.
std::optional<Inserted> Insert(SqliteConnection& db, const ResultRecord& record) {
  db.Query("INSERT OR IGNORE INTO results(email, score, post_stamp) VALUES(?1, ?2, ?3)")
      ->Bind(1, record.email)
      .Bind(2, record.score)
      .Bind(3, record.postStamp)
      .Step();
  if (db.Changes() == 0) return std::nullopt;

  Inserted inserted{db.LastInsertId(), {}};
  if (record.email.empty()) return inserted;  // it names no player, so it stands on no board
  for (std::string_view board : {ResultStore::kAllTime, DayOfStamp(record.postStamp)}) {
    db.Query(
          "INSERT INTO standings(board, email, result_id, score, post_stamp) "
          "VALUES(?1, ?2, ?3, ?4, ?5) ON CONFLICT(board, email) DO UPDATE SET "
          "result_id = excluded.result_id, score = excluded.score, "
          "post_stamp = excluded.post_stamp WHERE excluded.score > standings.score")
        ->Bind(1, board)
        .Bind(2, record.email)
        .Bind(3, inserted.id)
        .Bind(4, record.score)
        .Bind(5, record.postStamp)
        .Step();
    if (db.Changes() > 0) inserted.improvedBoards.push_back(board);
  }
  return inserted;
}

}  // namespace

SqliteResultStore::SqliteResultStore(const std::filesystem::path& path)
    : _db(path), _checkpointConnection(path) {
  PrepareConnection(_db);
  {
    std::lock_guard writer(_writer);
    SqliteTransaction transaction(_db, SqliteTransaction::Kind::Write);
    _db.Execute(kSchema);
    _db.Execute("PRAGMA user_version = " + std::to_string(kSchemaVersion));
    transaction.Commit();
    LoadBoard(kAllTime);
  }
  _checkpointer = std::jthread([this](std::stop_token stop) { CheckpointUntilStopped(stop); });
}

void SqliteResultStore::CheckpointUntilStopped(std::stop_token stop) {
  std::unique_lock lock(_checkpointMutex);
  for (;;) {
    // Wakes early only when asked to stop.
    _checkpointWake.wait_for(lock, stop, kCheckpointInterval, [] { return false; });
    if (stop.stop_requested()) return;
    try {
      WalState wal = CheckpointPassive(_checkpointConnection);
      if (wal.frames < kWalRewindFrames) continue;
      bool caughtUp = false;
      for (int pass = 0; pass < kCatchUpPasses && !caughtUp; ++pass) {
        // A pass that leaves frames behind does not sync the database file, so the pages it
        // wrote would wait for the held pass's sync: tens of milliseconds with writers held.
        _checkpointConnection.SyncDatabaseFile();
        const std::int64_t copiedBefore = wal.copied;
        wal = CheckpointPassive(_checkpointConnection);
        caughtUp = wal.frames - copiedBefore <= kHeldPassFrames;
      }
      if (!caughtUp && wal.frames < kWalOverrunFactor * kWalRewindFrames) continue;
      std::lock_guard writer(_writer);
      CheckpointPassive(_checkpointConnection);
    } catch (const std::exception& error) {
      engine::Log::Warningf("{}", error.what());
    }
  }
}

size_t SqliteResultStore::AddAll(std::span<const ResultRecord> records) {
  return _uploads.Add(records);
}

void SqliteResultStore::CommitGroup(std::span<GroupCommit::Request* const> group) {
  std::lock_guard lock(_writer);
  SqliteTransaction transaction(_db, SqliteTransaction::Kind::Write);
  std::vector<BoardChange> changes;
  for (GroupCommit::Request* request : group) {
    request->added = 0;
    for (const ResultRecord& record : request->records) {
      const auto inserted = Insert(_db, record);
      if (!inserted) continue;
      ++request->added;
      for (std::string_view board : inserted->improvedBoards) {
        changes.push_back(
            {std::string(board), {inserted->id, record.email, record.score, record.postStamp}});
      }
    }
  }
  transaction.Commit();
  Publish(changes);
}

void SqliteResultStore::Publish(const std::vector<BoardChange>& changes) {
  std::unique_lock lock(_boardsMutex);
  for (const BoardChange& change : changes) {
    // A board not in memory is read whole from SQLite when it is next asked for.
    if (const auto board = _boards.find(change.board); board != _boards.end()) {
      board->second.Put(change.best);
    }
  }
}

void SqliteResultStore::LoadBoard(std::string_view board) {
  BoardIndex index;
  {
    auto rows = _db.Query(kColumns + "WHERE board = ?1");
    rows->Bind(1, board);
    while (auto row = NextStanding(*rows)) index.Put(*row);
  }
  std::unique_lock lock(_boardsMutex);
  _boards.insert_or_assign(std::string(board), std::move(index));
  // Day names sort by date, so the oldest days go first; the board just read stays.
  size_t days = 0;
  for (const auto& [name, rows] : _boards) days += name == kAllTime ? 0 : 1;
  for (auto day = _boards.begin(); days > kDayBoardsInMemory;) {
    if (day->first == kAllTime || day->first == board) {
      ++day;
    } else {
      day = _boards.erase(day);
      --days;
    }
  }
}

template <typename Read>
auto SqliteResultStore::ReadBoard(std::string_view board, Read read) {
  {
    std::shared_lock lock(_boardsMutex);
    if (const auto found = _boards.find(board); found != _boards.end()) return read(found->second);
  }
  // Boards are loaded and dropped only with the writer lock held, so this one stays while asked.
  std::lock_guard writer(_writer);
  {
    std::shared_lock lock(_boardsMutex);
    if (!_boards.contains(board)) {
      lock.unlock();
      LoadBoard(board);
    }
  }
  std::shared_lock lock(_boardsMutex);
  return read(_boards.find(board)->second);
}

std::vector<Standing> SqliteResultStore::Top(std::string_view board, size_t count) {
  return ReadBoard(board, [count](const BoardIndex& index) { return index.Top(count); });
}

std::optional<Neighbourhood> SqliteResultStore::Around(std::string_view board,
                                                       std::string_view email) {
  return ReadBoard(board, [email](const BoardIndex& index) { return index.Around(email); });
}

}  // namespace leaderboard_server
