#include "apps/leaderboard-server/TopListCache.h"

#include "apps/leaderboard-server/ListAnswers.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace leaderboard_server::testing {
namespace {

Standing Row(std::int64_t id, std::int64_t score) {
  return {id, fmt::format("p{}@b.ru", id), score, "2026-12-23T10:00:00"};
}

// Whatever was asked before, a kept answer is the one a fresh write of the same rows would give.
TEST(TopListCacheTest, EachAnswerListsTheRowsAskedWithWhateverWasAskedBefore) {
  TopListCache cache;
  const std::vector<Standing> first = {Row(1, 300), Row(2, 200)};
  const std::vector<Standing> overtaken = {Row(3, 400), Row(1, 300)};
  const struct {
    std::string board;
    std::vector<Standing> rows;
  } asks[] = {
      {"all", first},
      {"all", first},             // kept
      {"2026-12-23", overtaken},  // another board keeps its own
      {"all", overtaken},         // the rows changed
      {"all", {Row(3, 400)}},     // fewer rows
      {"all", {}},                // none
      {"2026-12-23", overtaken},
  };
  for (const auto& ask : asks) {
    EXPECT_EQ(cache.Json(ask.board, ask.rows), TopListJson(ask.rows)) << ask.board;
  }
  // Many more boards than are kept: the oldest answers go, none turns wrong.
  for (int day = 1; day <= 20; ++day) {
    const std::vector<Standing> rows = {Row(day, day)};
    EXPECT_EQ(cache.Json(fmt::format("2026-11-{:02}", day), rows), TopListJson(rows));
  }
  EXPECT_EQ(cache.Json("all", first), TopListJson(first));
}

}  // namespace
}  // namespace leaderboard_server::testing
