/*
 * Moves the player's address and day's best between memory and the preference store. The score
 * counts only together with its stamp: loading and reading both compare the stamp with the current
 * server day, and a score from another day reads as 0.
 */
#include "game/leaderboard/LeaderboardSavedData.h"

#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"

using engine::Prefs;

void LeaderboardSavedData::LoadSavedData() {
  const std::string date = Prefs::GetString(LeaderboardApi::savedScoreDateKey);
  const int score = Prefs::GetInt(LeaderboardApi::savedScoreKey);
  const std::string email = Prefs::GetString(LeaderboardApi::savedEmailKey);
  engine::Log::Infof("saved data: {}, {}, {}", date, score, email);
  if (date.empty()) {
    isAuthorized = !savedEmail.empty();
  } else {
    lastDate = LeaderboardApi::ConvertToDateTime(date);
    // A best of 300 stamped yesterday loads as 0, while the stored value stays until UpdateData
    // overwrites it.
    savedTodayBestScore = LeaderboardApi::DaysFromToday(lastDate) == 0 ? score : 0;
    savedEmail = email;
    isAuthorized = !savedEmail.empty();
  }
  engine::Log::Infof("todays score = {}", savedTodayBestScore);
}

void LeaderboardSavedData::UpdateData(int score, const std::string& date) {
  engine::Log::Infof("Saving new today score {} - {}", score, date);
  Prefs::SetInt(LeaderboardApi::savedScoreKey, score);
  Prefs::SetString(LeaderboardApi::savedScoreDateKey, date);
  savedTodayBestScore = score;
  lastDate = LeaderboardApi::ConvertToDateTime(date);
}

int LeaderboardSavedData::GetTodayBestScore() const {
  // Tested again on every read, because the server day can change while the game is running.
  return LeaderboardApi::DaysFromToday(lastDate) == 0 ? savedTodayBestScore : 0;
}

void LeaderboardSavedData::SaveNewEmail(const std::string& email) {
  savedEmail = email;
  Prefs::SetString(LeaderboardApi::savedEmailKey, email);
  if (!Prefs::HasKey(LeaderboardApi::savedScoreKey))
    Prefs::SetInt(LeaderboardApi::savedScoreKey, 0);
  // LoadSavedData takes up the stored address only when a stamp is present, so a first address
  // needs one beside it. An existing score and stamp are left alone.
  if (!Prefs::HasKey(LeaderboardApi::savedScoreDateKey)) {
    Prefs::SetString(LeaderboardApi::savedScoreDateKey, LeaderboardApi::GetStringDate());
  }
}
