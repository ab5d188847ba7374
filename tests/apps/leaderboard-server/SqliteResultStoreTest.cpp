/*
 * Runs the result store on real database files and looks at them through separate
 * SqliteConnections, so that what is on disk is checked apart from what the store answers. The
 * cases cover parallel uploads, closing, opening files with an older or a newer schema version,
 * and file permissions. Several depend on which connection is open at the time, because SQLite
 * creates the WAL beside the file on use and removes it at the last close.
 */
#include "apps/leaderboard-server/SqliteResultStore.h"

#include "tests/apps/leaderboard-server/TestCertificate.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <thread>
#include <vector>

namespace leaderboard_server::testing {
namespace {

// Whether the file itself holds the result, as a process opening it after a crash would find it.
bool StoredInFile(SqliteConnection& file, const ResultRecord& record) {
  // The time stamp is not compared, so a caller may leave it empty. The count must be exactly one:
  // a result stored twice is reported as not stored.
  auto query = file.Query("SELECT count(*) FROM results WHERE email = ?1 AND score = ?2");
  query->Bind(1, record.email).Bind(2, record.score);
  query->Step();
  return query->Int(0) == 1;
}

TEST(SqliteResultStoreTest, ConcurrentUploadsAreInTheFileWhenAcknowledgedAndRankedInMemory) {
  TestCertificate folder;
  const auto path = folder.folder / "leaderboard.db";
  SqliteResultStore store(path);
  constexpr int kThreads = 8, kEach = 40;
  std::atomic<int> missing = 0, added = 0;
  {
    // The threads join when this vector is destroyed at the end of the block, so both counters are
    // final when they are checked.
    std::vector<std::jthread> threads;
    for (int t = 0; t < kThreads; ++t) {
      threads.emplace_back([&, t] {
        // A connection of its own sees only committed rows, not what the store's connection has
        // yet to commit.
        SqliteConnection file(path);
        for (int i = 0; i < kEach; ++i) {
          // The score ranges do not overlap: thread 2 sends 80 to 119. No record repeats, so each
          // Add must return true, 320 in all.
          const ResultRecord record{fmt::format("p{}@b.ru", t), t * kEach + i,
                                    fmt::format("2026-12-23T10:{:02}:{:02}", t, i)};
          added += store.Add(record) ? 1 : 0;
          // Asked right after Add returns, so a result acknowledged before its commit would be
          // counted as missing.
          if (!StoredInFile(file, record)) ++missing;
        }
      });
    }
  }
  EXPECT_EQ(missing, 0);
  EXPECT_EQ(added, kThreads * kEach);
  // Each player's best is the last score sent; the highest belongs to the last thread.
  const auto top = store.Top(ResultStore::kAllTime, 3);
  ASSERT_EQ(top.size(), 3u);
  for (int place = 0; place < 3; ++place) {
    EXPECT_EQ(top[place].email, fmt::format("p{}@b.ru", kThreads - 1 - place));
    // First place is thread 7 with 8 * 40 - 1 = 319, then thread 6 with 279 and thread 5 with 239.
    EXPECT_EQ(top[place].score, (kThreads - place) * kEach - 1);
  }
}

TEST(SqliteResultStoreTest, ClosingStopsTheCheckpointerAndLeavesEveryResultInTheFile) {
  TestCertificate folder;
  const auto path = folder.folder / "leaderboard.db";
  for (int round = 0; round < 3; ++round) {
    // Destroyed at the end of each round, so the same file is opened and closed three times.
    SqliteResultStore store(path);
    store.Add({fmt::format("p{}@b.ru", round), round, "2026-12-23T10:00:00"});
  }
  // The last connection to close copies the WAL into the file and removes it.
  EXPECT_FALSE(std::filesystem::exists(path.string() + "-wal"));
  // Opened only after the check above, since a new connection to a WAL database can create that
  // file again.
  SqliteConnection file(path);
  for (int round = 0; round < 3; ++round) {
    EXPECT_TRUE(StoredInFile(file, {fmt::format("p{}@b.ru", round), round, ""}));
  }
}

TEST(SqliteResultStoreTest, AFileOfTheFirstVersionKeepsItsResultsAndRanksThem) {
  TestCertificate folder;
  const auto path = folder.folder / "leaderboard.db";
  {
    SqliteConnection file(path);
    // The standings table is left empty, so the lists asked for below can only be built from the
    // results. The row without an email has the highest score, 99, and must not appear in them.
    file.Execute(R"sql(
      CREATE TABLE results(id INTEGER PRIMARY KEY, email TEXT NOT NULL, score INTEGER NOT NULL,
        post_stamp TEXT NOT NULL, UNIQUE(email, score, post_stamp));
      CREATE TABLE standings(board TEXT NOT NULL, email TEXT NOT NULL,
        result_id INTEGER NOT NULL REFERENCES results(id), score INTEGER NOT NULL,
        post_stamp TEXT NOT NULL, PRIMARY KEY(board, email)) WITHOUT ROWID;
      INSERT INTO results VALUES(1, 'a@b.ru', 10, '2026-12-22T10:00:00'),
        (2, 'b@b.ru', 30, '2026-12-23T10:00:00'), (3, 'a@b.ru', 20, '2026-12-23T11:00:00'),
        (4, '', 99, '2026-12-23T12:00:00');
      PRAGMA user_version = 1;)sql");
  }
  SqliteResultStore store(path);
  const auto rows = [&](std::string_view board) {
    std::vector<std::string> listed;
    for (const Standing& row : store.Top(board, 10))
      listed.push_back(row.email + ":" + std::to_string(row.score));
    return listed;
  };
  EXPECT_EQ(rows(ResultStore::kAllTime), (std::vector<std::string>{"b@b.ru:30", "a@b.ru:20"}));
  EXPECT_EQ(rows("2026-12-22"), (std::vector<std::string>{"a@b.ru:10"}));
  EXPECT_FALSE(store.Add({"a@b.ru", 20, "2026-12-23T11:00:00"}));  // still known as stored
}

TEST(SqliteResultStoreTest, AFileOfANewerServerIsLeftAlone) {
  TestCertificate folder;
  const auto path = folder.folder / "leaderboard.db";
  // The temporary connection closes at the end of this statement, before the store opens the file.
  SqliteConnection(path).Execute("PRAGMA user_version = 99");
  EXPECT_THROW(SqliteResultStore{path}, std::runtime_error);
  SqliteConnection file(path);
  auto version = file.Query("PRAGMA user_version");
  version->Step();
  // The refusal must come before anything rewrites the version.
  EXPECT_EQ(version->Int(0), 99);
}

// The file holds players' addresses: one an older server left readable by others becomes the
// owner's, and so do the WAL and its index that SQLite makes beside it.
TEST(SqliteResultStoreTest, TheFilesAreTheOwnersOnly) {
  namespace fs = std::filesystem;
  TestCertificate folder;
  const auto path = folder.folder / "leaderboard.db";
  SqliteConnection(path).Execute("CREATE TABLE older (x)");
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                            fs::perms::others_read);
  SqliteResultStore store(path);
  // The write brings the WAL and its index into being. The store has to stay open during the
  // checks, because closing it would remove them.
  ASSERT_TRUE(store.Add({"me@example.com", 10, "2026-12-23T09:00:00"}));
  for (const char* suffix : {"", "-wal", "-shm"}) {
    fs::path file = path;
    file += suffix;
    ASSERT_TRUE(fs::exists(file)) << file;
    EXPECT_EQ(fs::status(file).permissions() & (fs::perms::group_all | fs::perms::others_all),
              fs::perms::none)
        << file;
  }
}

}  // namespace
}  // namespace leaderboard_server::testing
