// Results whose upload failed: kept in the preference store and resent every 20 s of game time
// until the server takes them, also after a restart. The game manager hosts the resend routines.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class PendingResults {
 public:
  // Seconds of scaled time between attempts; the wait stands still while the game is paused.
  static constexpr float kResendDelaySeconds = 20;

  explicit PendingResults(engine::Component& host) : _host(host) {}

  // Keeps the record with the higher score; a new record starts its own resend chain.
  void SaveCurrentStateToSendLater(const std::string& email, int score, const std::string& date);
  void ClearePendingResults();
  // At start-up: resumes resending when a record survived from an earlier run.
  void ResumeStored();

 private:
  engine::Routine TrySendPendingData();
  void StartResending();

  engine::Component& _host;
};
