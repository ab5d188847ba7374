// Results owed to the server: each is stored in the preference store before it is sent, and
// stays there until the server has taken that very record, or until it can never be stored and
// is kept among the refused results. A stored one is resent every 20 s of game time, also after a
// restart, by one resend chain at a time. The game manager hosts the resending.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/leaderboard/LeaderboardApi.h"

class PendingResults {
 public:
  using Callback = std::function<void()>;
  // Seconds of scaled time between attempts; the wait stands still while the game is paused.
  static constexpr float kResendDelaySeconds = 20;

  explicit PendingResults(engine::Component& host) : _host(host) {}

  // Stores the result (unless a higher one is stored), then sends it. `onSent` runs when the
  // server took it; `onFailed` otherwise, once the stored record is left to resending (or kept
  // among the refused results when the server refused the record itself). A kill at any point
  // leaves the result stored or sent.
  void Submit(const std::string& email, int score, const std::string& date, Callback onSent,
              Callback onFailed);
  // Keeps the record with the higher score and makes sure a resend chain runs.
  void SaveCurrentStateToSendLater(const std::string& email, int score, const std::string& date);
  void ClearePendingResults();
  // At start-up: resumes resending when a record survived from an earlier run.
  void ResumeStored();

 private:
  using Outcome = LeaderboardApi::ResultOutcome;
  struct Record {
    std::string email;
    int score = 0;
    std::string date;
    bool operator==(const Record&) const = default;
  };
  // What the three keys hold: a record that can be sent, or what is wrong with the one there
  // (`fault`); neither when nothing is stored.
  struct Found {
    std::optional<Record> record;
    std::string fault;
  };
  struct Answer {
    Outcome outcome;
    int status;
    std::string reason;
  };

  static Found Inspect();
  static std::optional<Record> Stored() { return Inspect().record; }
  // False when the stored record has an equal or higher score and stays.
  static bool Store(const Record& record);
  // Moves a stored record that can never be sent to the refused results; false when it stays.
  static bool SetAsideBroken(const std::string& fault);
  // Clears the stored record if it is still `sent`; a higher one that replaced it is still owed.
  void ClearIfStillStored(const Record& sent);
  // Clears a stored record, or keeps a refused one aside; a record to try later stays.
  void Answered(const Record& sent, const Answer& answer);
  // Keeps a record the server refused among the refused results and clears it; false, and the
  // record stays owed, when the refused results cannot be written.
  bool Refused(const Record& sent, const Answer& answer);

  // Waits, sends, and goes on until nothing is owed. `running` is the chain's flag.
  engine::Routine TrySendPendingData(std::shared_ptr<bool> running);
  // Starts a chain unless one is waiting or sending already.
  void StartResending();

  engine::Component& _host;
  // Shared with the chain's frame, which clears it when the chain ends or is stopped.
  std::shared_ptr<bool> _chainRunning = std::make_shared<bool>(false);
};
