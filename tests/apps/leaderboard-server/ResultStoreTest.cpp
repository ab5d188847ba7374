#include "apps/leaderboard-server/ResultStore.h"

#include "tests/apps/leaderboard-server/TestCertificate.h"
#include "tests/apps/leaderboard-server/TestDatabase.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <random>

namespace leaderboard_server::testing {
namespace {

// Boards as the game sees them: place and row addresses for every player, or nothing.
using Answers = std::vector<std::optional<std::pair<std::int64_t, std::vector<std::string>>>>;

constexpr int kPlayers = 30;
const std::string kDays[] = {"2026-12-20", "2026-12-21", "2026-12-22", "2026-12-23"};

std::string Email(int player) {
  return fmt::format("p{}@b.ru", player);
}

Answers AskEveryone(ResultStore& store, std::string_view board) {
  Answers answers;
  for (int player = 0; player < kPlayers; ++player) {
    const auto around = store.Around(board, Email(player));
    if (!around) {
      answers.emplace_back();
      continue;
    }
    std::vector<std::string> emails;
    for (const Standing& row : around->rows) emails.push_back(row.email);
    answers.emplace_back(std::pair{around->position, emails});
  }
  return answers;
}

TEST(ResultStoreTest, RanksKeptUpWithEachUploadMatchRanksReadBackFromDisk) {
  TestCertificate folder;
  const std::string database = TestDatabase(folder.folder);
  std::map<std::string, Answers> live;
  {
    const auto opened = OpenResultStore(database);
    ResultStore& store = *opened;
    std::mt19937 random(11);
    std::uniform_int_distribution<int> player(0, kPlayers - 1), score(0, 40), day(0, 3);
    for (int i = 0; i < 400; ++i) {
      // Few distinct scores, so ties, equal resends and results below a player's best are common.
      const ResultRecord record{Email(player(random)), score(random),
                                fmt::format("{}T10:00:{:02}", kDays[day(random)], i % 3)};
      store.Add(record);
      // Asking brings a board into memory midway; more days than are kept there get asked.
      if (i % 50 == 0) store.Around(kDays[i / 50 % 4], record.email);
    }
    for (const std::string& board : kDays) live[board] = AskEveryone(store, board);
    live["all"] = AskEveryone(store, ResultStore::kAllTime);
  }

  const auto reopened = OpenResultStore(database);
  for (const auto& [board, answers] : live) {
    EXPECT_EQ(AskEveryone(*reopened, board), answers) << board;
  }
}

TEST(ResultStoreTest, APlayerMovesOnlyWhenBeatingTheirBest) {
  TestCertificate folder;
  const auto store = OpenResultStore(TestDatabase(folder.folder));
  const auto add = [&](const char* email, int score, const char* stamp) {
    store->Add({email, score, std::string("2026-12-23T") + stamp});
  };
  add("a@b.ru", 300, "10:00:00");
  add("b@b.ru", 200, "10:00:00");
  add("c@b.ru", 100, "10:00:00");
  ASSERT_EQ(store->Around(ResultStore::kAllTime, "c@b.ru")->position, 3);

  const struct {
    int score;
    const char* stamp;
    std::int64_t position;
    std::vector<std::string> rows;
  } steps[] = {
      {250, "11:00:00", 2, {"a@b.ru", "c@b.ru", "b@b.ru"}},
      {50, "12:00:00", 2, {"a@b.ru", "c@b.ru", "b@b.ru"}},   // below the best: no move
      {300, "13:00:00", 2, {"a@b.ru", "c@b.ru", "b@b.ru"}},  // a tie goes to the earlier result
      {301, "14:00:00", 1, {"c@b.ru"}},
  };
  for (const auto& step : steps) {
    add("c@b.ru", step.score, step.stamp);
    for (std::string_view board : {ResultStore::kAllTime, std::string_view("2026-12-23")}) {
      const auto around = store->Around(board, "c@b.ru");
      ASSERT_TRUE(around);
      std::vector<std::string> emails;
      for (const Standing& row : around->rows) emails.push_back(row.email);
      EXPECT_EQ(around->position, step.position) << step.score << " on " << board;
      EXPECT_EQ(emails, step.rows) << step.score << " on " << board;
    }
  }
}

}  // namespace
}  // namespace leaderboard_server::testing
