#include "apps/leaderboard-server/PostgresResultStore.h"

#include "apps/leaderboard-server/BadRequest.h"
#include "apps/leaderboard-server/PostgresSchema.h"
#include "apps/leaderboard-server/ServerTime.h"

#include <stdexcept>

namespace leaderboard_server {
namespace {

// One round trip: the result, unless the same one is stored (a resend), and the player's row on
// the two boards it may improve. The look-up spares a resend an identifier, so numbers run on as
// in SQLite; the unique key still catches two instances storing the same resend at one moment.
// Between two equal scores the lower identifier wins, whichever instance committed first.
const char* const kInsert = R"sql(
WITH added AS (
  INSERT INTO results(email, score, post_stamp)
  SELECT $1::text, $2::bigint, $3::text WHERE NOT EXISTS (
    SELECT FROM results WHERE email = $1 AND score = $2 AND post_stamp = $3)
  ON CONFLICT (email, score, post_stamp) DO NOTHING RETURNING id),
best AS (
  INSERT INTO standings AS s(board, email, result_id, score, post_stamp)
  SELECT boards.board, $1, added.id, $2, $3
  FROM added, (VALUES ($4::text), ($5::text)) AS boards(board) WHERE $1 <> ''  -- names no player
  ON CONFLICT (board, email) DO UPDATE SET
    result_id = excluded.result_id, score = excluded.score, post_stamp = excluded.post_stamp,
    changed = pg_current_xact_id()
  WHERE excluded.score > s.score OR (excluded.score = s.score AND excluded.result_id < s.result_id))
SELECT count(*) FROM added)sql";

const char* const kTop = R"sql(
SELECT result_id, email, score, post_stamp FROM standings WHERE board = $1::text
ORDER BY score DESC, result_id LIMIT $2::bigint)sql";

// PostgreSQL text holds valid UTF-8 without NUL characters only.
bool IsStorable(std::string_view text) {
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const size_t length = lead < 0x80         ? 1
                          : lead >> 5 == 0x6  ? 2
                          : lead >> 4 == 0xE  ? 3
                          : lead >> 3 == 0x1E ? 4
                                              : 0;
    if (lead == 0 || length == 0 || i + length > text.size()) return false;
    for (size_t k = 1; k < length; ++k) {
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
    }
    i += length;
  }
  return true;
}

Standing StandingAt(const PostgresRows& rows, int row, int firstColumn) {
  return {rows.Int(row, firstColumn), rows.Text(row, firstColumn + 1),
          rows.Int(row, firstColumn + 2), rows.Text(row, firstColumn + 3)};
}

}  // namespace

PostgresResultStore::PostgresResultStore(const std::string& uri, size_t connections)
    : _pool(uri, connections) {
  CheckPostgresUri(uri);
  try {
    MigratePostgresSchema(*_pool.Acquire());
  } catch (const StoreUnavailable& error) {
    throw std::runtime_error(error.what());  // at start, out of reach is as final as any
  }
}

size_t PostgresResultStore::AddAll(std::span<const ResultRecord> records) {
  // Checked before joining a group, so that one caller's bad record fails only that caller.
  for (const ResultRecord& record : records) {
    if (!IsStorable(record.email)) throw BadRequest("\"Email\" holds a NUL character");
  }
  return _uploads.Add(records);
}

void PostgresResultStore::CommitGroup(std::span<GroupCommit::Request* const> group) {
  std::vector<std::vector<std::string>> inserts;
  for (const GroupCommit::Request* request : group) {
    for (const ResultRecord& record : request->records) {
      inserts.push_back({record.email, std::to_string(record.score), record.postStamp,
                         std::string(kAllTime), std::string(DayOfStamp(record.postStamp))});
    }
  }
  const std::vector<PostgresRows> rows = _pool.Run([&](PostgresConnection& db) {
    try {
      return db.QueryEachInOneTransaction(kInsert, inserts);
    } catch (...) {
      // A connection left inside a failed transaction would refuse every later statement.
      if (!db.IsBroken()) db.Execute("ROLLBACK");
      throw;
    }
  });
  size_t row = 1;  // past BEGIN's
  for (GroupCommit::Request* request : group) {
    request->added = 0;
    for (size_t i = 0; i < request->records.size(); ++i) {
      request->added += static_cast<size_t>(rows[row++].Int(0, 0));
    }
  }
}

std::vector<Standing> PostgresResultStore::Top(std::string_view board, size_t count) {
  return _pool.Run([&](PostgresConnection& db) {
    const PostgresRows rows = db.Query(kTop, {std::string(board), std::to_string(count)});
    std::vector<Standing> top;
    for (int row = 0; row < rows.Count(); ++row) top.push_back(StandingAt(rows, row, 0));
    return top;
  });
}

std::optional<Neighbourhood> PostgresResultStore::Around(std::string_view board,
                                                         std::string_view email) {
  if (!IsStorable(email)) return std::nullopt;  // could never have been stored
  return _boards.Around(board, email);
}

}  // namespace leaderboard_server
