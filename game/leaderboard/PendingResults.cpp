#include "game/leaderboard/PendingResults.h"

#include <nlohmann/json.hpp>

#include <limits>
#include <optional>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"
#include "game/leaderboard/RefusedResults.h"

using engine::Prefs;

namespace {

constexpr std::string_view kKeys[] = {LeaderboardApi::pendingEmailKey,
                                      LeaderboardApi::pendingScoreKey,
                                      LeaderboardApi::pendingDateKey};

bool AnyKeyStored() {
  for (std::string_view key : kKeys)
    if (Prefs::HasKey(key)) return true;
  return false;
}

// Why the stored values cannot be sent as they are; empty when they can.
std::string FaultOf(const nlohmann::json& email, const nlohmann::json& score,
                    const nlohmann::json& date) {
  // Older versions wrote the three keys one by one; a kill between them left part of a record.
  if (email.is_null()) return "it has no e-mail address";
  if (score.is_null()) return "it has no score";
  if (date.is_null()) return "it has no time stamp";
  if (!email.is_string()) return "its e-mail address is not text";
  if (!score.is_number_integer() || score.get<long long>() < 0 ||
      score.get<long long>() > std::numeric_limits<int>::max()) {
    return "its score is not a whole number from 0 to 2147483647";
  }
  if (!date.is_string()) return "its time stamp is not text";
  try {
    LeaderboardApi::ConvertToDateTime(date.get<std::string>());
  } catch (const std::invalid_argument& error) {
    return std::string("its time stamp ") + error.what();
  }
  return {};
}

// Ends the chain when its frame goes: after its last step, or when the host stops it.
struct ChainEnd {
  std::shared_ptr<bool> running;
  ~ChainEnd() { *running = false; }
};

}  // namespace

PendingResults::Found PendingResults::Inspect() {
  if (!AnyKeyStored()) return {};
  const nlohmann::json email = Prefs::GetValue(LeaderboardApi::pendingEmailKey);
  const nlohmann::json score = Prefs::GetValue(LeaderboardApi::pendingScoreKey);
  const nlohmann::json date = Prefs::GetValue(LeaderboardApi::pendingDateKey);
  if (std::string fault = FaultOf(email, score, date); !fault.empty()) return {{}, fault};
  return {Record{email.get<std::string>(), score.get<int>(), date.get<std::string>()}, {}};
}

bool PendingResults::Store(const Record& record) {
  engine::Log::Infof("Saving state to save later {} {} {}", record.email, record.score,
                     record.date);
  const Found found = Inspect();
  if (found.record && found.record->score >= record.score) {
    engine::Log::Infof("Alredy have more score pending {} {} {}", record.email, record.score,
                       record.date);
    return false;
  }
  // A broken record is never sent; it is kept aside before the new one takes its keys. When it
  // cannot be, a result that can be stored still wins over one that never can.
  if (!found.fault.empty() && !SetAsideBroken(found.fault)) {
    engine::Log::Errorf("The pending result {} {} {} cannot be sent ({}) nor kept in {}: the new "
                        "result takes its place",
                        Prefs::GetValue(LeaderboardApi::pendingEmailKey).dump(),
                        Prefs::GetValue(LeaderboardApi::pendingScoreKey).dump(),
                        Prefs::GetValue(LeaderboardApi::pendingDateKey).dump(), found.fault,
                        RefusedResults::File().string());
  }
  // One write for the three keys, on disk before anything goes on, also in a run: a kill now
  // must neither lose the result nor leave part of it.
  Prefs::Store().WriteTogether([&] {
    Prefs::SetString(LeaderboardApi::pendingEmailKey, record.email);
    Prefs::SetInt(LeaderboardApi::pendingScoreKey, record.score);
    Prefs::SetString(LeaderboardApi::pendingDateKey, record.date);
  });
  return true;
}

bool PendingResults::SetAsideBroken(const std::string& fault) {
  const std::string file = RefusedResults::File().string();
  if (!RefusedResults::Keep(Prefs::GetValue(LeaderboardApi::pendingEmailKey),
                            Prefs::GetValue(LeaderboardApi::pendingScoreKey),
                            Prefs::GetValue(LeaderboardApi::pendingDateKey), std::nullopt, fault)) {
    return false;
  }
  engine::Log::Warningf("The pending result cannot be sent ({}): it is kept in {}", fault, file);
  Prefs::Store().WriteTogether([] {
    for (std::string_view key : kKeys) Prefs::DeleteKey(key);
  });
  return true;
}

void PendingResults::Submit(const std::string& email, int score, const std::string& date,
                            Callback onSent, Callback onFailed) {
  const Record record{email, score, date};
  Store(record);
  const engine::Ref<engine::Component> host(&_host);
  LeaderboardApi::SendResult(
      email, score, date,
      [this, host, record, onSent = std::move(onSent), onFailed = std::move(onFailed)](
          Outcome outcome, int status, const std::string& reason) {
        if (host) {
          Answered(record, {outcome, status, reason});
          // Whatever is still owed waits for the resend chain.
          if (AnyKeyStored()) StartResending();
        }
        const Callback& report = outcome == Outcome::Stored ? onSent : onFailed;
        if (report) report();
      });
}

void PendingResults::SaveCurrentStateToSendLater(const std::string& email, int score,
                                                 const std::string& date) {
  if (Store({email, score, date})) StartResending();
}

void PendingResults::ClearePendingResults() {
  engine::Log::Info("Clear pending result");
  Prefs::Store().WriteTogether([] {
    for (std::string_view key : kKeys) Prefs::DeleteKey(key);
  });
}

void PendingResults::ResumeStored() {
  if (!AnyKeyStored()) return;
  engine::Log::Info("Have some pending data, trying to resend");
  StartResending();
}

void PendingResults::StartResending() {
  if (*_chainRunning) return;
  *_chainRunning = true;
  _host.StartRoutine(TrySendPendingData(_chainRunning));
}

void PendingResults::ClearIfStillStored(const Record& sent) {
  // The chain and a submitted send may both have had the same record.
  const std::optional<Record> stored = Stored();
  if (!stored) return;
  if (*stored == sent) {
    ClearePendingResults();
  } else {
    engine::Log::Info("Pending result changed while it was sent; the newer one is kept");
  }
}

void PendingResults::Answered(const Record& sent, const Answer& answer) {
  if (answer.outcome == Outcome::Stored) ClearIfStillStored(sent);
  if (answer.outcome == Outcome::Refused) Refused(sent, answer);
}

bool PendingResults::Refused(const Record& sent, const Answer& answer) {
  const std::string file = RefusedResults::File().string();
  if (!RefusedResults::Keep(sent.email, sent.score, sent.date, answer.status, answer.reason)) {
    engine::Log::Errorf("The server refused the result {} {} {} (status {}: {}), and it cannot be "
                        "kept in {}: it stays pending",
                        sent.email, sent.score, sent.date, answer.status, answer.reason, file);
    return false;
  }
  engine::Log::Warningf("The server refused the result {} {} {} (status {}: {}): it is kept in {} "
                        "and not sent again",
                        sent.email, sent.score, sent.date, answer.status, answer.reason, file);
  ClearIfStillStored(sent);
  return true;
}

engine::Routine PendingResults::TrySendPendingData(std::shared_ptr<bool> running) {
  const ChainEnd end{running};
  while (AnyKeyStored()) {
    co_await engine::WaitSeconds{kResendDelaySeconds};
    engine::Log::Info("Trying to resend pending data");
    const Found found = Inspect();
    if (!found.record) {
      // Nothing stored any more, or a record that can never be sent (kept aside unless that
      // fails, when it is tried again at the next attempt).
      if (!found.fault.empty() && !SetAsideBroken(found.fault)) {
        engine::Log::Errorf("The pending result cannot be sent ({}) nor kept in {}: it stays "
                            "pending",
                            found.fault, RefusedResults::File().string());
      }
      continue;
    }
    const Record sent = *found.record;
    // Handled as it comes, also during the quit's grace for answers on their way; the chain
    // goes on once it has come.
    const auto answered = std::make_shared<bool>(false);
    const engine::Ref<engine::Component> host(&_host);
    LeaderboardApi::SendResult(
        sent.email, sent.score, sent.date,
        [this, host, sent, answered](Outcome outcome, int status, const std::string& reason) {
          *answered = true;
          if (!host) return;
          if (outcome == Outcome::TryLater) engine::Log::Info("Could not send data, retry in 20 sec.");
          Answered(sent, {outcome, status, reason});
        });
    // Named: g++ 12 destroys a temporary awaiter of a loop's co_await twice.
    engine::WaitUntil arrived{[answered] { return *answered; }};
    co_await arrived;
  }
}
