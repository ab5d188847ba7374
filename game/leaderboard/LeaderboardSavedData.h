// The local leaderboard record: the authorized e-mail, today's best score with its stamp, and
// whether the player is authorized. Lives in the preference store; one per process, owned by the
// game manager.
#pragma once

#include <cstdint>
#include <string>

#include "game/leaderboard/LeaderboardApi.h"

class LeaderboardSavedData {
 public:
  std::string savedEmail;  // empty until loaded or entered
  std::int32_t savedTodayBestScore = 0;
  LeaderboardApi::DateTime lastDate = LeaderboardApi::kMinDate;
  bool isAuthorized = false;

  // Throws std::invalid_argument when the stored stamp does not parse; the record then keeps
  // the values it had.
  void LoadSavedData();
  // Stores `score` as today's best whatever the old value; callers decide when it is better.
  void UpdateData(int score, const std::string& date);
  // savedTodayBestScore while lastDate is today in server time, else 0.
  int GetTodayBestScore() const;
  // Stores the address; does not change isAuthorized.
  void SaveNewEmail(const std::string& email);
};
