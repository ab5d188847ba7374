#include "apps/leaderboard-server/SqliteResultStore.h"

#include "apps/leaderboard-server/ServerTime.h"
#include "engine/core/Log.h"

#include <fmt/format.h>
#include <sys/resource.h>
#include <unistd.h>

#include <stdexcept>

namespace leaderboard_server {
namespace {

constexpr int kSchemaVersion = 2;

// A board lists players by score, highest first; ties go to the result stored first. Boards are
// worked out from the results when read into memory and kept up there, so an upload writes its
// result and nothing else: the table's last page, one page of the index that keeps a resend from
// being stored twice, and the last page of the one by time (uploads come in stamp order, roughly),
// which holds every column a board needs, so a day's board is read from it alone.
// Version 1 kept each board's standings in a table too, which cost every upload two more pages.
const char* const kSchema = R"sql(
CREATE TABLE IF NOT EXISTS results(
  id INTEGER PRIMARY KEY,
  email TEXT NOT NULL,
  score INTEGER NOT NULL,
  post_stamp TEXT NOT NULL,
  UNIQUE(email, score, post_stamp));
CREATE INDEX IF NOT EXISTS results_by_stamp ON results(post_stamp, email, score);
DROP TABLE IF EXISTS standings;
)sql";

// Results without an address name no player, so they stand on no board.
const std::string kListedResults =
    "SELECT id, email, score, post_stamp FROM results WHERE email != '' ";

// Besides the all-time board, today's and yesterday's stay in memory; older days are read again
// from SQLite if anyone asks for them.
constexpr size_t kDayBoardsInMemory = 2;

// Copying the WAL back into the database file ends in an fsync that can take a loaded disk tens of
// milliseconds; a background thread does it, so no request waits for one. Frequent passes keep
// each one short: a pass takes a core while it copies, and a long one left the requests one.
constexpr std::chrono::milliseconds kCheckpointInterval{100};
// The checkpointer's nice value: it runs in the time the requests leave, at the lowest priority.
constexpr int kCheckpointerNice = 19;
// Under steady uploads new frames arrive while a checkpoint copies, so the WAL is seldom wholly
// copied when a writer starts, which is when SQLite rewinds it. Past this many frames (256 MiB of
// 4 KiB pages, several seconds of uploads at 5,000 a second) the writer makes one pass itself
// before its next transaction, with no frames coming in, which copies the rest. The file is not
// cut back after a rewind, since truncating it stalled that write for ~45 ms; it stays near this
// bound.
constexpr std::int64_t kWalRewindFrames = 65536;
// The writer's pass copies and syncs what came in during the checkpointer's last pass; those
// passes go on until one had at most this many frames to copy, so the writer's has as few and
// takes a few milliseconds. Should they not get there, the writer makes its pass anyway once the
// WAL is this many times past its bound, so that it stays bounded on a disk slower than the
// uploads.
constexpr std::int64_t kHeldPassFrames = 256;
constexpr int kCatchUpPasses = 8;
constexpr std::int64_t kWalOverrunFactor = 4;

// Pages the writer keeps in memory: the upper levels of the indexes a new result touches stay
// there between uploads. Not more: ending a transaction costs SQLite time in proportion to its
// cache's page table, and a 64 MiB cache cost each upload more than the reads it saved.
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

// The new result's identifier; empty for a result already stored.
std::optional<std::int64_t> Insert(SqliteConnection& db, const ResultRecord& record) {
  db.Query("INSERT OR IGNORE INTO results(email, score, post_stamp) VALUES(?1, ?2, ?3)")
      ->Bind(1, record.email)
      .Bind(2, record.score)
      .Bind(3, record.postStamp)
      .Step();
  if (db.Changes() == 0) return std::nullopt;
  return db.LastInsertId();
}

// The days of the newest results, newest first: the boards players ask for.
std::vector<std::string> LatestDays(SqliteConnection& db, size_t count) {
  std::vector<std::string> days;
  std::string before = "~";  // sorts after every stamp
  while (days.size() < count) {
    auto newest = db.Query(
        "SELECT post_stamp FROM results WHERE post_stamp < ?1 AND email != '' "
        "ORDER BY post_stamp DESC LIMIT 1");
    newest->Bind(1, before);
    if (!newest->Step()) break;
    const std::string stamp = newest->Text(0);
    // The stamps of that day sort after its bare date, so the next one found is of a day before.
    before = DayOfStamp(stamp);
    days.push_back(before);
  }
  return days;
}

int SchemaVersion(SqliteConnection& db) {
  auto version = db.Query("PRAGMA user_version");
  version->Step();
  return static_cast<int>(version->Int(0));
}

// The database holds players' addresses. One an older server made readable by others becomes
// its owner's; SQLite gives the WAL and its index the database file's mode.
void MakeOwnersOnly(const std::filesystem::path& path) {
  namespace fs = std::filesystem;
  constexpr fs::perms kOthers = fs::perms::group_all | fs::perms::others_all;
  for (const char* suffix : {"", "-wal", "-shm"}) {
    fs::path file = path;
    file += suffix;
    std::error_code error;
    const fs::file_status status = fs::symlink_status(file, error);
    if (error || !fs::is_regular_file(status) ||
        (status.permissions() & kOthers) == fs::perms::none)
      continue;
    fs::permissions(file, kOthers, fs::perm_options::remove, error);
    if (error)
      engine::Log::Warningf("Cannot make {} its owner's only: {}", file.string(), error.message());
  }
}

}  // namespace

SqliteResultStore::SqliteResultStore(const std::filesystem::path& path)
    : _db(path), _checkpointConnection(path) {
  MakeOwnersOnly(path);
  PrepareConnection(_db);
  {
    std::lock_guard writer(_writer);
    SqliteTransaction transaction(_db, SqliteTransaction::Kind::Write);
    if (const int version = SchemaVersion(_db); version > kSchemaVersion) {
      throw std::runtime_error(
          fmt::format("{} was written by a newer server (schema version {}, this one knows {})",
                      path.string(), version, kSchemaVersion));
    }
    _db.Execute(kSchema);
    _db.Execute("PRAGMA user_version = " + std::to_string(kSchemaVersion));
    transaction.Commit();
    LoadBoardsAtStart();
  }
  _checkpointer = std::jthread([this](std::stop_token stop) { CheckpointUntilStopped(stop); });
}

void SqliteResultStore::CheckpointUntilStopped(std::stop_token stop) {
  // Linux gives each thread a nice value of its own. The checkpointer never holds the writer, so
  // nothing a request waits for runs at this priority.
  setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kCheckpointerNice);
  std::unique_lock lock(_checkpointMutex);
  for (;;) {
    // Wakes early only when asked to stop.
    _checkpointWake.wait_for(lock, stop, kCheckpointInterval, [] { return false; });
    if (stop.stop_requested()) return;
    if (_rewindDue) continue;  // the writer's pass comes first
    try {
      WalState wal = CheckpointPassive(_checkpointConnection);
      if (wal.frames < kWalRewindFrames) continue;
      bool caughtUp = false;
      for (int pass = 0; pass < kCatchUpPasses && !caughtUp; ++pass) {
        // A pass that leaves frames behind does not sync the database file, so the pages it
        // wrote would wait for the writer's pass to sync them: tens of milliseconds with
        // uploads held.
        _checkpointConnection.SyncDatabaseFile();
        const std::int64_t copiedBefore = wal.copied;
        wal = CheckpointPassive(_checkpointConnection);
        caughtUp = wal.frames - copiedBefore <= kHeldPassFrames;
      }
      if (!caughtUp && wal.frames < kWalOverrunFactor * kWalRewindFrames) continue;
      _checkpointConnection.SyncDatabaseFile();
      _rewindDue = true;
    } catch (const std::exception& error) {
      engine::Log::Warningf("{}", error.what());
    }
  }
}

void SqliteResultStore::RewindWal() {
  _rewindDue = false;
  try {
    // No frames come in meanwhile, so this copies all that are left, and the transaction that
    // follows writes from the start of the WAL again.
    const auto start = std::chrono::steady_clock::now();
    CheckpointPassive(_db);
    engine::Log::Infof(
        "Rewinding the WAL held uploads for {:.2f} ms",
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count());
  } catch (const std::exception& error) {
    engine::Log::Warningf("{}", error.what());
  }
}

size_t SqliteResultStore::AddAll(std::span<const ResultRecord> records) {
  return _uploads.Add(records);
}

void SqliteResultStore::CommitGroup(std::span<GroupCommit::Request* const> group) {
  std::lock_guard lock(_writer);
  if (_rewindDue) RewindWal();
  SqliteTransaction transaction(_db, SqliteTransaction::Kind::Write);
  std::vector<Standing> added;
  for (GroupCommit::Request* request : group) {
    request->added = 0;
    for (const ResultRecord& record : request->records) {
      const auto id = Insert(_db, record);
      if (!id) continue;
      ++request->added;
      if (!record.email.empty()) {
        added.push_back({*id, record.email, record.score, record.postStamp});
      }
    }
  }
  transaction.Commit();
  Publish(added);
}

void SqliteResultStore::Publish(const std::vector<Standing>& added) {
  std::unique_lock lock(_boardsMutex);
  for (const Standing& result : added) {
    for (std::string_view board : {kAllTime, DayOfStamp(result.postStamp)}) {
      // A board not in memory is worked out from the results when it is next asked for.
      if (const auto found = _boards.find(board); found != _boards.end()) {
        found->second.Offer(result);
      }
    }
  }
}

void SqliteResultStore::LoadBoardsAtStart() {
  std::map<std::string, BoardIndex, std::less<>> boards;
  BoardIndex& allTime = boards[std::string(kAllTime)];
  for (std::string& day : LatestDays(_db, kDayBoardsInMemory)) boards[std::move(day)];
  auto rows = _db.Query(kListedResults);
  while (auto row = NextStanding(*rows)) {
    allTime.Offer(*row);
    if (const auto day = boards.find(DayOfStamp(row->postStamp)); day != boards.end()) {
      day->second.Offer(*row);
    }
  }
  std::unique_lock lock(_boardsMutex);
  _boards = std::move(boards);
}

void SqliteResultStore::LoadDayBoard(std::string_view board) {
  BoardIndex index;
  {
    auto rows = _db.Query(kListedResults + "AND post_stamp >= ?1 AND post_stamp < ?2");
    // Stamps are "yyyy-MM-ddTHH:mm:ss": a day's run from its date and 'T' up to its date and 'U'.
    rows->Bind(1, std::string(board) + 'T').Bind(2, std::string(board) + 'U');
    while (auto row = NextStanding(*rows)) index.Offer(*row);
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
      LoadDayBoard(board);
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
