// The leaderboard's part of the player's record: the saved e-mail and day's best, and the results
// still owed to the server. The component that hosts it (the game manager) runs the resending;
// the panels and the requests reach it through Current().
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "game/leaderboard/LeaderboardSavedData.h"
#include "game/leaderboard/PendingResults.h"

class LeaderboardClient {
 public:
  // The running game's client; null without one (the developer scenes).
  static LeaderboardClient* Current() { return _current; }

  explicit LeaderboardClient(engine::Component& host) : _pendingResults(host) {}
  ~LeaderboardClient();
  LeaderboardClient(const LeaderboardClient&) = delete;
  LeaderboardClient& operator=(const LeaderboardClient&) = delete;

  // At start-up: makes this the current client, resumes resending a result owed from an earlier
  // run and reads the saved data (a failure is logged and the data stays empty).
  void Open();

  // Stores a result as owed, then uploads it (see PendingResults).
  void SubmitResult(const std::string& email, int score, const std::string& date,
                    PendingResults::Callback onSent, PendingResults::Callback onFailed) {
    _pendingResults.Submit(email, score, date, std::move(onSent), std::move(onFailed));
  }
  // Stores a result whose upload failed and keeps resending it (see PendingResults).
  void SaveCurrentStateToSendLater(const std::string& email, int score, const std::string& date) {
    _pendingResults.SaveCurrentStateToSendLater(email, score, date);
  }
  void ClearePendingResults() { _pendingResults.ClearePendingResults(); }

  LeaderboardSavedData savedData;

 private:
  inline static LeaderboardClient* _current = nullptr;
  PendingResults _pendingResults;
};
