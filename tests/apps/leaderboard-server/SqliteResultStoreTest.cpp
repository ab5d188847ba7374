#include "apps/leaderboard-server/SqliteResultStore.h"

#include "tests/apps/leaderboard-server/TestCertificate.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace leaderboard_server::testing {
namespace {

// Whether the file itself holds the result, as a process opening it after a crash would find it.
bool StoredInFile(SqliteConnection& file, const ResultRecord& record) {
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
    std::vector<std::jthread> threads;
    for (int t = 0; t < kThreads; ++t) {
      threads.emplace_back([&, t] {
        SqliteConnection file(path);
        for (int i = 0; i < kEach; ++i) {
          const ResultRecord record{fmt::format("p{}@b.ru", t), t * kEach + i,
                                    fmt::format("2026-12-23T10:{:02}:{:02}", t, i)};
          added += store.Add(record) ? 1 : 0;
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
    EXPECT_EQ(top[place].score, (kThreads - place) * kEach - 1);
  }
}

TEST(SqliteResultStoreTest, ClosingStopsTheCheckpointerAndLeavesEveryResultInTheFile) {
  TestCertificate folder;
  const auto path = folder.folder / "leaderboard.db";
  for (int round = 0; round < 3; ++round) {
    SqliteResultStore store(path);
    store.Add({fmt::format("p{}@b.ru", round), round, "2026-12-23T10:00:00"});
  }
  // The last connection to close copies the WAL into the file and removes it.
  EXPECT_FALSE(std::filesystem::exists(path.string() + "-wal"));
  SqliteConnection file(path);
  for (int round = 0; round < 3; ++round) {
    EXPECT_TRUE(StoredInFile(file, {fmt::format("p{}@b.ru", round), round, ""}));
  }
}

}  // namespace
}  // namespace leaderboard_server::testing
