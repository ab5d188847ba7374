// Top lists' answers kept while their rows stay the same: a list changes far less often than it
// is asked for, and writing its JSON was most of what a top-list request cost beyond TLS and HTTP.
#pragma once

#include "apps/leaderboard-server/Standing.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace leaderboard_server {

class TopListCache {
 public:
  // The answer listing `rows` of `board`: the one written for the same rows before, or a new one.
  std::string Json(std::string_view board, const std::vector<Standing>& rows);

 private:
  struct Answer {
    std::vector<std::int64_t> ids;  // a stored result never changes, so its id stands for its row
    std::string json;
  };

  std::mutex _mutex;
  std::map<std::string, Answer, std::less<>> _answers;
};

}  // namespace leaderboard_server
