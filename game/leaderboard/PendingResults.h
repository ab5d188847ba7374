// Results owed to the server: each is stored in the preference store before it is sent, and
// stays there until the server has taken that very record or refused it for good; a stored one
// is resent every 20 s of game time, also after a restart. The game manager hosts the resending.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class PendingResults {
 public:
  using Callback = std::function<void()>;
  // Seconds of scaled time between attempts; the wait stands still while the game is paused.
  static constexpr float kResendDelaySeconds = 20;

  explicit PendingResults(engine::Component& host) : _host(host) {}

  // Stores the result (unless a higher one is stored), then sends it. `onSent` runs when the
  // server took it; `onFailed` otherwise, once the stored record is left to resending (or
  // dropped when the server refused it). A kill at any point leaves the result stored or sent.
  void Submit(const std::string& email, int score, const std::string& date, Callback onSent,
              Callback onFailed);
  // Keeps the record with the higher score; a new record starts its own resend chain.
  void SaveCurrentStateToSendLater(const std::string& email, int score, const std::string& date);
  void ClearePendingResults();
  // At start-up: resumes resending when a record survived from an earlier run.
  void ResumeStored();

 private:
  struct Record {
    std::string email;
    int score = 0;
    std::string date;
    bool operator==(const Record&) const = default;
  };

  // False when the stored record has an equal or higher score and stays.
  static bool Store(const Record& record);
  // The stored record when all three of its keys are there.
  static std::optional<Record> Stored();
  engine::Routine TrySendPendingData();
  void StartResending();
  // Clears the stored record if it is still `sent`; a higher one that replaced it is still owed.
  void ClearIfStillStored(const Record& sent);
  void Refused(const Record& sent, int status);

  engine::Component& _host;
};
