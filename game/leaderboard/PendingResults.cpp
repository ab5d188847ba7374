#include "game/leaderboard/PendingResults.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"
#include "game/leaderboard/LeaderboardApi.h"

using engine::Prefs;
using Outcome = LeaderboardApi::ResultOutcome;

namespace {

constexpr std::string_view kKeys[] = {LeaderboardApi::pendingEmailKey,
                                      LeaderboardApi::pendingScoreKey,
                                      LeaderboardApi::pendingDateKey};

bool AnyKeyStored() {
  for (std::string_view key : kKeys)
    if (Prefs::HasKey(key)) return true;
  return false;
}

}  // namespace

bool PendingResults::Store(const Record& record) {
  engine::Log::Infof("Saving state to save later {} {} {}", record.email, record.score,
                     record.date);
  // Only a whole record counts: one torn by an older version's separate writes is replaced.
  if (const std::optional<Record> stored = Stored(); stored && stored->score >= record.score) {
    engine::Log::Infof("Alredy have more score pending {} {} {}", record.email, record.score,
                       record.date);
    return false;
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

std::optional<PendingResults::Record> PendingResults::Stored() {
  for (std::string_view key : kKeys)
    if (!Prefs::HasKey(key)) return std::nullopt;
  return Record{Prefs::GetString(LeaderboardApi::pendingEmailKey),
                Prefs::GetInt(LeaderboardApi::pendingScoreKey),
                Prefs::GetString(LeaderboardApi::pendingDateKey)};
}

void PendingResults::Submit(const std::string& email, int score, const std::string& date,
                            Callback onSent, Callback onFailed) {
  const Record record{email, score, date};
  Store(record);
  const engine::Ref<engine::Component> host(&_host);
  LeaderboardApi::SendResult(
      email, score, date,
      [this, host, record, onSent = std::move(onSent), onFailed = std::move(onFailed)](
          Outcome outcome, int status) {
        if (host) {
          if (outcome == Outcome::Stored) ClearIfStillStored(record);
          if (outcome == Outcome::Refused) Refused(record, status);
          // A record still stored waits for a resend chain of its own.
          if (outcome == Outcome::TryLater && Stored() == record) StartResending();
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
  _host.StartRoutine(TrySendPendingData());
}

void PendingResults::ClearIfStillStored(const Record& sent) {
  // Another chain may have cleared the record already.
  const std::optional<Record> stored = Stored();
  if (!stored) return;
  if (*stored == sent) {
    ClearePendingResults();
  } else {
    engine::Log::Info("Pending result changed while it was sent; the newer one is kept");
  }
}

void PendingResults::Refused(const Record& sent, int status) {
  engine::Log::Warningf("The server refused the result {} {} {} (status {}): it is not sent again",
                        sent.email, sent.score, sent.date, status);
  ClearIfStillStored(sent);
}

engine::Routine PendingResults::TrySendPendingData() {
  co_await engine::WaitSeconds{kResendDelaySeconds};
  engine::Log::Info("Trying to resend pending data");
  if (!AnyKeyStored()) co_return;
  const std::optional<Record> stored = Stored();
  // Older versions wrote the three keys one by one; a kill between them left part of a record.
  if (!stored) {
    engine::Log::Warning("The pending result is incomplete and cannot be sent: it is dropped");
    ClearePendingResults();
    co_return;
  }
  const Record sent = *stored;
  // The completion may come after the host is gone; the handle tells.
  const engine::Ref<engine::Component> host(&_host);
  LeaderboardApi::SendResult(sent.email, sent.score, sent.date,
                             [this, host, sent](Outcome outcome, int status) {
                               if (!host) return;
                               switch (outcome) {
                                 case Outcome::Stored:
                                   ClearIfStillStored(sent);
                                   break;
                                 case Outcome::Refused:
                                   Refused(sent, status);
                                   break;
                                 case Outcome::TryLater:
                                   engine::Log::Info("Could not send data, retry in 20 sec.");
                                   StartResending();
                                   break;
                               }
                             });
}
