// Composes one leaderboard list: asks for the top list, merges the local player in and, when the
// player ranks below the tenth place, asks for the rows around the player. Keeps no state.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/leaderboard/Entry.h"
#include "game/leaderboard/LeaderboardApi.h"
#include "game/leaderboard/LeaderboardData.h"

namespace Leaderboard {

class Provider {
 public:
  using OnRecivedData = std::function<void(std::shared_ptr<LeaderboardData>)>;
  using OnFailToReciveData = std::function<void()>;
  using NeighboursCall =
      std::function<void(const User&, LeaderboardApi::TextCallback, LeaderboardApi::Callback)>;

  static constexpr int kTopRows = 10;
  // The rows the panel shows around a player below the top: the one above, his own, the one
  // below. Longer lists from the server are cut to these, and the top list to kTopRows.
  static constexpr int kRowsAroundPlayer = 3;

  // Ends in exactly one of the two callbacks; a body that does not parse counts as a failure.
  void GetTopData(const std::string& email, int score, OnRecivedData onRecivedData,
                  OnFailToReciveData onFailToReciveData);
  // `todayBestScore` places the player among the rows around him.
  void GetTodayTopData(const std::string& email, int score, int todayBestScore,
                       OnRecivedData onRecivedData, OnFailToReciveData onFailToReciveData);

  // Appends the rows of the text resource "Jsons/fakePlayers" to `top`. Placeholder rows for
  // designers; the game's own flow does not show them.
  void CreateFakePlayers(std::vector<Entry>& top);

 private:
  // Completions may outlive the provider, so nothing below touches its instance.
  // `todayBestScore` is set for today's list.
  static void ComposeTop(const std::string& email, int score, std::optional<int> todayBestScore,
                         OnRecivedData onRecivedData, OnFailToReciveData onFailToReciveData);
  static void CheckIfPlayerInTopNew(OnRecivedData onRecivedData,
                                    OnFailToReciveData onFailToReciveData, NeighboursCall apiCall,
                                    std::shared_ptr<LeaderboardData> leaderboard);
  // Merges the player into `list` (unless an address matches exactly), sorts it by score,
  // highest first, and returns the player's row.
  static std::shared_ptr<User> InsertPlayer(const std::string& email, int score,
                                            std::vector<std::shared_ptr<User>>& list);
};

}  // namespace Leaderboard
