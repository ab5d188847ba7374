#include "apps/leaderboard-server/TopListCache.h"

#include "apps/leaderboard-server/ListAnswers.h"

#include <algorithm>

namespace leaderboard_server {
namespace {

// Lists are asked of the all-time board and of today's; past this many boards the answers of
// days gone are dropped with the rest.
constexpr size_t kBoardsKept = 8;

bool SameRows(const std::vector<std::int64_t>& ids, const std::vector<Standing>& rows) {
  return std::equal(ids.begin(), ids.end(), rows.begin(), rows.end(),
                    [](std::int64_t id, const Standing& row) { return id == row.id; });
}

}  // namespace

std::string TopListCache::Json(std::string_view board, const std::vector<Standing>& rows) {
  {
    std::lock_guard lock(_mutex);
    if (const auto kept = _answers.find(board);
        kept != _answers.end() && SameRows(kept->second.ids, rows)) {
      return kept->second.json;
    }
  }
  Answer answer{{}, TopListJson(rows)};
  answer.ids.reserve(rows.size());
  for (const Standing& row : rows) answer.ids.push_back(row.id);
  std::string json = answer.json;
  std::lock_guard lock(_mutex);
  if (_answers.size() >= kBoardsKept && !_answers.contains(board)) _answers.clear();
  _answers.insert_or_assign(std::string(board), std::move(answer));
  return json;
}

}  // namespace leaderboard_server
