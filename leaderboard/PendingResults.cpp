#include "leaderboard/PendingResults.h"

#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"
#include "leaderboard/LeaderboardApi.h"

using engine::Prefs;

namespace {

struct PendingRecord {
  std::string email;
  int score = 0;
  std::string date;

  static PendingRecord Stored() {
    return {Prefs::GetString(LeaderboardApi::pendingEmailKey),
            Prefs::GetInt(LeaderboardApi::pendingScoreKey),
            Prefs::GetString(LeaderboardApi::pendingDateKey)};
  }
  bool operator==(const PendingRecord&) const = default;
};

}  // namespace

void PendingResults::SaveCurrentStateToSendLater(const std::string& email, int score,
                                                 const std::string& date) {
  engine::Log::Infof("Saving state to save later {} {} {}", email, score, date);
  // The server refuses a result without an address, so such a record would be resent for ever.
  if (email.empty()) {
    engine::Log::Warning("A result without an e-mail address is not kept for resending");
    return;
  }
  if (Prefs::HasKey(LeaderboardApi::pendingScoreKey) &&
      Prefs::GetInt(LeaderboardApi::pendingScoreKey) >= score) {
    engine::Log::Infof("Alredy have more score pending {} {} {}", email, score, date);
    return;
  }
  Prefs::SetString(LeaderboardApi::pendingEmailKey, email);
  Prefs::SetInt(LeaderboardApi::pendingScoreKey, score);
  Prefs::SetString(LeaderboardApi::pendingDateKey, date);
  // On disk before anything goes on, also in a run: a kill now must not lose a result owed to
  // the server.
  Prefs::Flush();
  StartResending();
}

void PendingResults::ClearePendingResults() {
  engine::Log::Info("Clear pending result");
  Prefs::DeleteKey(LeaderboardApi::pendingEmailKey);
  Prefs::DeleteKey(LeaderboardApi::pendingScoreKey);
  Prefs::DeleteKey(LeaderboardApi::pendingDateKey);
  // A result the server took is not sent again after a restart.
  Prefs::Flush();
}

void PendingResults::ResumeStored() {
  if (!Prefs::HasKey(LeaderboardApi::pendingEmailKey)) return;
  engine::Log::Info("Have some pending data, trying to resend");
  StartResending();
}

void PendingResults::StartResending() {
  _host.StartRoutine(TrySendPendingData());
}

engine::Routine PendingResults::TrySendPendingData() {
  co_await engine::WaitSeconds{kResendDelaySeconds};
  engine::Log::Info("Trying to resend pending data");
  if (!Prefs::HasKey(LeaderboardApi::pendingEmailKey)) co_return;
  const PendingRecord sent = PendingRecord::Stored();
  // Earlier versions stored results without an address; the server can never take them.
  if (sent.email.empty()) {
    engine::Log::Warning("The pending result has no e-mail address and cannot be sent");
    ClearePendingResults();
    co_return;
  }
  // The completion may come after the host is gone; the handle tells.
  const engine::Ref<engine::Component> host(&_host);
  LeaderboardApi::SendResult(
      sent.email, sent.score, sent.date,
      [this, host, sent] {
        // Another chain may have cleared the record already.
        if (!host || !Prefs::HasKey(LeaderboardApi::pendingEmailKey)) return;
        // A higher result may have replaced the one sent meanwhile; that one is still owed.
        if (PendingRecord::Stored() == sent) {
          ClearePendingResults();
        } else {
          engine::Log::Info("Pending result changed while it was sent; the newer one is kept");
        }
      },
      [this, host] {
        if (!host) return;
        engine::Log::Info("Could not send data, retry in 20 sec.");
        StartResending();
      });
}
