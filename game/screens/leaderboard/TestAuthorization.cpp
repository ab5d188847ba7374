/*
 * Runs the leaderboard panel as a chain of asynchronous steps. Opening it leads to the address
 * form or, for an authorized player, straight to loading. Sending the form stores the address,
 * submits a non-zero score and then requests the all-time list followed by today's; the lists
 * appear once both have arrived, and a failure at any step shows the failure view. The saved data
 * is shared with the leaderboard client, and callbacks check that the panel still exists before
 * they touch it.
 */
#include "game/screens/leaderboard/TestAuthorization.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/meta/Type.h"
#include "engine/platform/UrlOpener.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "game/leaderboard/LeaderboardClient.h"
#include "game/leaderboard/LeaderboardConfig.h"
#include "game/progression/PlayerRecord.h"

VORN_TYPE(TestAuthorization) {
  t.Base<engine::Component>();
  t.Field("_authorizedView", &TestAuthorization::_authorizedView);
  t.Field("_nonAuthorizedView", &TestAuthorization::_nonAuthorizedView);
  t.Field("_loadingView", &TestAuthorization::_loadingView);
  t.Field("_failedView", &TestAuthorization::_failedView);
  t.Field("_sendEmailBtn", &TestAuthorization::_sendEmailBtn);
  t.Field("_emailField", &TestAuthorization::_emailField);
  t.Field("_emailFieldConfirm", &TestAuthorization::_emailFieldConfirm);
  t.Field("_leaderBoardScreen", &TestAuthorization::_leaderBoardScreen);
  t.Field("_leaderBoardScreenToday", &TestAuthorization::_leaderBoardScreenToday);
  t.Field("toggle", &TestAuthorization::toggle);
  t.Field("buttonBlocker", &TestAuthorization::buttonBlocker);
  t.Field("addressTooLong", &TestAuthorization::addressTooLong);
  t.Method("TryAuthorize", &TestAuthorization::TryAuthorize);
  t.Method("OpenUserAgreement", &TestAuthorization::OpenUserAgreement);
}

namespace {

// Trims both ends and leaves inner white space alone; text of nothing but white space gives an
// empty string.
std::string TrimmedWhiteSpace(const std::string& text) {
  constexpr const char* kWhiteSpace = " \t\n\v\f\r";
  const size_t first = text.find_first_not_of(kWhiteSpace);
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

}  // namespace

void TestAuthorization::OnCreate() {
  // Compiled once here because the check runs again at each edit of either field.
  _compiledPattern = std::make_unique<EmailPattern>(validEmailPattern);
  const engine::Ref<TestAuthorization> self(this);
  // The generic parameter lets one lambda serve the toggle and both text fields, whose events
  // carry different value types; the value itself is ignored and the controls are read afresh.
  auto update = [self](const auto&) {
    if (self) self->UpdateBlocker();
  };
  toggle->onValueChanged.AddListener(update);
  _emailField->onValueChanged.AddListener(update);
  _emailFieldConfirm->onValueChanged.AddListener(update);
  // Points into the client's own saved data, so changes made through either path are seen by both.
  // It must be set before the panel is enabled or the form is sent.
  leaderboardSavedData = &LeaderboardClient::Current()->savedData;
}

void TestAuthorization::OnEnable() {
  if (!LeaderboardClient::Current()->savedData.isAuthorized) {
    ShowEmailFields();
  } else {
    ShowLoading();
    InitializeLeaderboard();
  }
}

// The address has to be stored first, because the submission and the list requests read it back
// from the saved data.
void TestAuthorization::TryAuthorize() {
  leaderboardSavedData->SaveNewEmail(TrimmedWhiteSpace(_emailField->text));
  LeaderboardClient::Current()->savedData.isAuthorized = true;
  // Blocks a second send while this one is under way; the list request or the failure step turns
  // the button on again.
  SetSendInteractable(false);
  ShowLoading();
  SendPlayerData();
}

void TestAuthorization::OpenUserAgreement() {
  const std::string& url = LeaderboardConfig::Current().userAgreementUrl;
  // Without a configured page the click only logs a warning.
  if (url.empty()) {
    engine::Log::Warning(
        "No user agreement page is configured (VORN_USER_AGREEMENT_URL or \"user_agreement_url\" "
        "in leaderboard.conf)");
    return;
  }
  engine::UrlOpener::OpenUrl(url);
}

void TestAuthorization::SendPlayerData() {
  const int score = PlayerRecord::Current()->stats.CurrentScore();
  // A score of 0 is not submitted; the player goes straight to the lists.
  if (score == 0) {
    InitializeLeaderboard();
    return;
  }
  // One date string serves both the submission and the local record, so the two cannot disagree.
  const std::string date = LeaderboardApi::GetStringDate();
  // The client keeps the result owed until the server has it, even without the panel.
  LeaderboardClient::Current()->SubmitResult(
      leaderboardSavedData->savedEmail, score, date,
      WhileAlive(&TestAuthorization::InitializeLeaderboard),
      WhileAlive(&TestAuthorization::ShowFailedToGetLeaderboard));
  leaderboardSavedData->UpdateData(score, date);
  engine::Log::Info("Saving data: " + date);
}

void TestAuthorization::InitializeLeaderboard() {
  SetSendInteractable(true);
  const engine::Ref<TestAuthorization> self(this);
  // Today's list is requested only after the all-time list has arrived. The inner callback holds
  // the first result by shared pointer, which keeps it alive until both can be shown together.
  leaderboardProvider.GetTopData(
      leaderboardSavedData->savedEmail,
      LeaderboardClient::Current()->savedData.savedTodayBestScore,
      [self](std::shared_ptr<Leaderboard::LeaderboardData> all) {
        // The panel may have been destroyed while the request was running, so this check must come
        // before any member is used.
        if (!self) return;
        self->leaderboardProvider.GetTodayTopData(
            self->leaderboardSavedData->savedEmail,
            LeaderboardClient::Current()->savedData.savedTodayBestScore,
            LeaderboardClient::Current()->savedData.GetTodayBestScore(),
            [self, all](std::shared_ptr<Leaderboard::LeaderboardData> today) {
              if (self) self->ShowLeaderboard(*all, *today);
            },
            self->WhileAlive(&TestAuthorization::ShowFailedToGetLeaderboard));
      },
      WhileAlive(&TestAuthorization::ShowFailedToGetLeaderboard));
}

void TestAuthorization::ShowLeaderboard(const Leaderboard::LeaderboardData& leaderboard,
                                        const Leaderboard::LeaderboardData& leaderboardToday) {
  ShowViews(true, false, false, false);
  _leaderBoardScreen->ShowAuthorizedScreen(leaderboard);
  _leaderBoardScreenToday->ShowAuthorizedScreen(leaderboardToday);
}

void TestAuthorization::ShowFailedToGetLeaderboard() {
  SetSendInteractable(true);
  ShowFail();
}

void TestAuthorization::ShowEmailFields() {
  ShowViews(false, true, false, false);
  SetSendInteractable(true);
}

void TestAuthorization::ShowLoading() {
  ShowViews(false, false, true, false);
}

void TestAuthorization::ShowFail() {
  ShowViews(false, false, false, true);
}

// Each caller passes exactly one true, which keeps the four views mutually exclusive.
void TestAuthorization::ShowViews(bool authorized, bool nonAuthorized, bool loading, bool failed) {
  _authorizedView->SetActive(authorized);
  _nonAuthorizedView->SetActive(nonAuthorized);
  _loadingView->SetActive(loading);
  _failedView->SetActive(failed);
}

void TestAuthorization::SetSendInteractable(bool interactable) {
  _sendEmailBtn->interactable = interactable;
}

void TestAuthorization::UpdateBlocker() {
  buttonBlocker->SetActive(!ValidateInput());
  if (engine::GameObject* hint = addressTooLong.Get())
    hint->SetActive(EmailPattern::IsTooLong(_emailField->text));
}

// The two fields are compared as typed, before any trimming: a trailing space in just one of them
// keeps the button blocked.
bool TestAuthorization::ValidateInput() const {
  return toggle->isOn && CheckMail(_emailField->text) &&
         _emailField->text == _emailFieldConfirm->text;
}

bool TestAuthorization::CheckMail(const std::string& email) const {
  return _compiledPattern->Matches(email);
}

// Wraps a member function as a plain callback that does nothing once the component is gone.
std::function<void()> TestAuthorization::WhileAlive(void (TestAuthorization::*step)()) {
  return [self = engine::Ref<TestAuthorization>(this), step] {
    if (TestAuthorization* alive = self.Get()) (alive->*step)();
  };
}
