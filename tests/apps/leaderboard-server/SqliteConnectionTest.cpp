/*
 * Checks how a connection reports writes that the database has no room for: each one throws
 * StoreUnavailable, but a run of them leaves a single log line. A write that succeeds ends the
 * run, so the next failure is logged again.
 */
#include "apps/leaderboard-server/SqliteConnection.h"

#include "apps/leaderboard-server/StoreUnavailable.h"
#include "engine/core/Log.h"
#include "tests/apps/leaderboard-server/TestCertificate.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace leaderboard_server::testing {
namespace {

// Writes a row too large for the pages the connection may use, as a full disk would refuse it.
void WriteTooMuch(SqliteConnection& db) {
  SqliteTransaction transaction(db, SqliteTransaction::Kind::Write);
  // This throws when the pages run out, so Commit is not reached and leaving the scope has to end
  // the transaction.
  db.Execute("INSERT INTO pad VALUES (randomblob(100000))");
  transaction.Commit();
}

int LinesHolding(const engine::LogCapture& log, std::string_view text) {
  return static_cast<int>(std::count_if(log.Lines().begin(), log.Lines().end(),
                                         [&](const engine::LogLine& line) {
                                           return line.text.find(text) != std::string::npos;
                                         }));
}

TEST(SqliteConnectionTest, AFullDiskIsUnavailableAndSaidOnceUntilAWriteGoesThrough) {
  TestCertificate folder;
  SqliteConnection db(folder.folder / "full.db");
  db.Execute("CREATE TABLE pad(bytes BLOB)");
  db.Execute("PRAGMA max_page_count = 8");  // a full disk, as SQLite sees it
  engine::LogCapture log;
  for (int attempt = 0; attempt < 3; ++attempt) {
    EXPECT_THROW(WriteTooMuch(db), StoreUnavailable);
  }
  EXPECT_EQ(LinesHolding(log, "database or disk is full"), 1);
  // SQLite may roll back by itself when the disk is full; a second ROLLBACK would then fail with
  // this message.
  EXPECT_EQ(LinesHolding(log, "cannot rollback"), 0);
  EXPECT_FALSE(db.InTransaction());

  {
    SqliteTransaction transaction(db, SqliteTransaction::Kind::Write);
    // One byte still fits under the same page limit, so this write succeeds where the large ones
    // fail.
    db.Execute("INSERT INTO pad VALUES (x'00')");
    transaction.Commit();
  }
  EXPECT_THROW(WriteTooMuch(db), StoreUnavailable);
  EXPECT_EQ(LinesHolding(log, "database or disk is full"), 2);
}

}  // namespace
}  // namespace leaderboard_server::testing
