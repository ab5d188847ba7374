/*
 * Runs the authorization panel against a scripted server, from typing an address to the finished
 * lists. Without a stored address an opened panel shows the email fields; with one it goes to
 * loading and fetches the all-time list, then today's. TryAuthorize stores the address, first
 * uploads the run's score if there is one, and then takes the same path; a failed upload or an
 * unreadable list ends in the failed view. A test creates the client, then the panel, opens it,
 * and runs frames until it settles, as the answers come after the call.
 */
#include "game/screens/leaderboard/TestAuthorization.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/platform/RecordingUrlOpener.h"
#include "engine/platform/UrlOpener.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "game/progression/PlayerRecord.h"
#include "tests/game/leaderboard/LeaderboardFixture.h"
#include "tests/game/screens/leaderboard/PanelFixture.h"

namespace leaderboard_test {
namespace {

using engine::Prefs;

constexpr const char* kMe = "me@example.com";

// Builds the JSON array that a list request answers with. The rows share one time stamp, on the
// same day as the stamp the tests expect for a run's own upload.
std::string TopList(std::initializer_list<std::pair<const char*, int>> rows) {
  auto users = nlohmann::json::array();
  for (const auto& [email, score] : rows) {
    users.push_back({{"Email", email}, {"Score", score}, {"PostStamp", "2026-12-23T08:00:00"}});
  }
  return users.dump();
}

// Gives each test a fresh record and a server on which every request of the panel succeeds. A test
// that needs another answer scripts the same operation again before the request is made.
class TestAuthorizationTest : public LeaderboardTest {
 protected:
  TestAuthorizationTest() {
    record.Open(_data.Path() / "Save.save");
    // An upload answered with 302 and an empty body counts as accepted: the panel goes on to the
    // lists after it.
    server.Script("user.create", {302, ""});
    server.Script("user.scores", {201, TopList({{"a@x.io", 5000}})});
    server.Script("user.today", {201, TopList({{"b@x.io", 3000}})});
  }

  // The panel as the scene builds it: its parts first, then the panel's component, whose creation
  // step runs once every field is set. The panel starts inactive, as its screen group does.
  TestAuthorization& CreatePanel() {
    auto& object = engine::CreateObject("Panel");
    object.SetActive(false);
    auto part = [&](const char* name) { return &engine::CreateObject(name, &object.transform()); };
    // The component sits on a child of the object made inactive above, so that object is reached
    // as the panel's parent when the tests open, close or destroy the panel.
    engine::GameObject& dormant =
        app.scenes().active().CreateDormant("Leaderboard", &object.transform());
    auto& panel = dormant.AddComponent<TestAuthorization>();
    panel._authorizedView = part("Authorized");
    panel._nonAuthorizedView = part("NonAuthorized");
    panel._loadingView = part("Loading");
    panel._failedView = part("Failed");
    panel._sendEmailBtn = &part("Send")->AddComponent<engine::Button>();
    panel._emailField = &part("Email")->AddComponent<engine::InputField>();
    panel._emailFieldConfirm = &part("EmailConfirm")->AddComponent<engine::InputField>();
    panel.toggle = &part("Agreement")->AddComponent<engine::Toggle>();
    panel.buttonBlocker = part("Blocker");
    panel.addressTooLong = part("AddressTooLong");
    panel._leaderBoardScreen = &CreateScreen(content, "AllTime");
    panel._leaderBoardScreenToday = &CreateScreen(content, "Today");
    dormant.Wake();
    return panel;
  }

  // Which of the four views show: authorized, non-authorized, loading, failed.
  static std::string Views(const TestAuthorization& panel) {
    // One digit per view in the order of the list below, so "0010" means that loading shows and
    // the other three are hidden. Comparing the whole string therefore also catches two views
    // showing at once; the constants further down rely on the same order.
    std::string shown;
    for (const auto* view : {&panel._authorizedView, &panel._nonAuthorizedView, &panel._loadingView,
                             &panel._failedView}) {
      shown += (*view)->activeSelf() ? '1' : '0';
    }
    return shown;
  }
  static constexpr const char* kLists = "1000";
  static constexpr const char* kEmailFields = "0100";
  static constexpr const char* kLoading = "0010";
  static constexpr const char* kFailed = "0001";

  void Open(TestAuthorization& panel) {
    // Opening means switching on the parent group; the panel's own object is left as it is.
    panel.gameObject().transform().parent()->gameObject().SetActive(true);
  }
  bool Settled(TestAuthorization& panel) {
    // Both conditions count: the loading view has gone and no request is still running. Call it
    // after the panel has entered loading, since before that both may hold already and it would
    // return at once.
    return PumpUntil([&] { return Views(panel) != kLoading && engine::Http::InFlight() == 0; });
  }
  void Type(TestAuthorization& panel, const std::string& email, const std::string& confirm) {
    // Between the two calls the fields differ, so the blocker's state means something only after
    // both.
    panel._emailField->SetText(email);
    panel._emailFieldConfirm->SetText(confirm);
  }

  // Declared before use by CreatePanel, which puts the row template here for both of its screens.
  testing_support::TempContent content;
  PlayerRecord record;  // the run's score the panel uploads
};

TEST_F(TestAuthorizationTest, TheBlockerCoversSendUntilTheInputIsAcceptable) {
  CreateClient();
  TestAuthorization& panel = CreatePanel();
  Open(panel);
  struct Case {
    bool toggle;
    const char* email;
    const char* confirm;
    bool blocked;
  };
  // The fields must match exactly, the agreement must be on, and the domain needs a dot. White
  // space at the end is not all alike: a space blocks, a line break does not.
  const Case cases[] = {
      {false, kMe, kMe, true},
      {true, kMe, kMe, false},
      {true, kMe, "Me@example.com", true},  // the pattern ignores case, the comparison does not
      {true, "me@example", "me@example", true},
      {true, "me@example.com ", "me@example.com ", true},
      {true, "me@example.com\n", "me@example.com\n", false},
      {true, "", "", true},
  };
  for (const Case& c : cases) {
    panel.toggle->SetIsOn(c.toggle);
    Type(panel, c.email, c.confirm);
    EXPECT_EQ(panel.buttonBlocker->activeSelf(), c.blocked)
        << c.toggle << " '" << c.email << "' '" << c.confirm << "'";
  }
  panel.toggle->SetIsOn(false);
  EXPECT_TRUE(panel.buttonBlocker->activeSelf()) << "the toggle's own change counts too";
}

// The panel holds addresses to the server's cap, 254 bytes: one with a Cyrillic domain that has
// fewer characters but more bytes is refused here, with the panel's own word why, rather than by
// the server after it was stored.
TEST_F(TestAuthorizationTest, AnAddressOverTheServersCapIsRefusedWithTheReason) {
  CreateClient();
  TestAuthorization& panel = CreatePanel();
  Open(panel);
  panel.toggle->SetIsOn(true);
  // The fixed parts "user@b" and "b.ru" take 10 bytes and each Cyrillic letter takes two in UTF-8,
  // so the size is 10 + 2 × 122 = 254 or 10 + 2 × 123 = 256. The character count is 10 plus the
  // letters.
  const auto address = [](int cyrillicLetters) {
    std::string domain;
    for (int i = 0; i < cyrillicLetters; ++i) domain += "д";
    return "user@b" + domain + "b.ru";
  };
  const std::string fits = address(122);  // 132 characters, 254 bytes
  const std::string over = address(123);  // 133 characters, 256 bytes
  ASSERT_EQ(fits.size(), 254u);
  // The long address goes first, so that the fitting one also shows that the blocker and the
  // reason disappear again.
  Type(panel, over, over);
  EXPECT_TRUE(panel.buttonBlocker->activeSelf());
  EXPECT_TRUE(panel.addressTooLong->activeSelf());
  Type(panel, fits, fits);
  EXPECT_FALSE(panel.buttonBlocker->activeSelf()) << fits.size() << " bytes";
  EXPECT_FALSE(panel.addressTooLong->activeSelf());
}

TEST_F(TestAuthorizationTest, APlayerWithoutAnAddressSeesTheFields) {
  CreateClient();
  TestAuthorization& panel = CreatePanel();
  // Switched off by hand, so that the check below proves that opening the panel switches it on.
  panel._sendEmailBtn->interactable = false;
  Open(panel);
  EXPECT_EQ(Views(panel), kEmailFields);
  EXPECT_TRUE(panel._sendEmailBtn->interactable);
  // A few frames give a request the chance to appear before the count is read.
  RunFrames(5);
  EXPECT_EQ(server.Requests().size(), 0u);
}

TEST_F(TestAuthorizationTest, AuthorizingWithNoScoreSendsNothingAndShowsTheLists) {
  LeaderboardHost& host = CreateClient();
  TestAuthorization& panel = CreatePanel();
  Open(panel);
  panel.toggle->SetIsOn(true);
  // The white space around the address is removed before it is stored. TryAuthorize is called
  // directly here, not through the button.
  Type(panel, "  me@example.com\n", "  me@example.com\n");
  panel.TryAuthorize();
  // Already true inside the call, before an answer has come: the view is loading and the address
  // is stored, both in savedData and in Prefs.
  EXPECT_EQ(Views(panel), kLoading);
  EXPECT_TRUE(host.client.savedData.isAuthorized);
  EXPECT_EQ(host.client.savedData.savedEmail, kMe);
  EXPECT_EQ(Prefs::GetString("saved_email"), kMe);

  ASSERT_TRUE(Settled(panel));
  EXPECT_EQ(Views(panel), kLists);
  EXPECT_EQ(server.Count("user.create"), 0);
  const auto all = Rows(panel._leaderBoardScreen->_entriesContainer);
  // The server's list has one row; the second is the player's own, shown although nothing was
  // uploaded.
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].email, "a@x******");
  EXPECT_TRUE(all[1].selected);
  EXPECT_EQ(Rows(panel._leaderBoardScreenToday->_entriesContainer)[0].email, "b@x******");
  EXPECT_TRUE(panel._sendEmailBtn->interactable);
}

TEST_F(TestAuthorizationTest, AuthorizingAfterARunSendsItsScoreAsTodaysBest) {
  LeaderboardHost& host = CreateClient();
  // A higher result of 1200 is stored under the current date. Authorizing still puts this run's
  // 700 in its place as today's best and uploads 700.
  host.client.savedData.UpdateData(1200, LeaderboardApi::GetStringDate());
  record.stats.SetCurrentScore(700);
  TestAuthorization& panel = CreatePanel();
  Open(panel);
  Type(panel, kMe, kMe);
  engine::LogCapture log;
  panel.TryAuthorize();
  EXPECT_FALSE(panel._sendEmailBtn->interactable);
  EXPECT_EQ(host.client.savedData.savedTodayBestScore, 700);
  EXPECT_TRUE(log.Contains("Saving data: 2026-12-23T09:00:00"));

  ASSERT_TRUE(Settled(panel));
  EXPECT_EQ(Views(panel), kLists);
  const auto requests = server.Requests();
  // Exactly three requests, the upload first: the lists are asked for after the score has been
  // sent.
  ASSERT_EQ(requests.size(), 3u);
  EXPECT_EQ(requests[0].operation, "user.create");
  // The body is compared as text, so the order of the fields and the spacing after commas matter
  // as well as the values.
  EXPECT_EQ(requests[0].body,
            R"({"Email":"me@example.com", "Score":700, "PostStamp":"2026-12-23T09:00:00"})");
  EXPECT_EQ(requests[1].operation, "user.scores");
  EXPECT_EQ(requests[2].operation, "user.today");
  EXPECT_EQ(Rows(panel._leaderBoardScreenToday->_entriesContainer)[0].score, "3000");
  // The scripted list holds only the 3000; the player's own 700 is added below it on this side.
  EXPECT_EQ(Rows(panel._leaderBoardScreenToday->_entriesContainer)[1].score, "700");
}

TEST_F(TestAuthorizationTest, AFailedUploadWaitsAsPendingAndShowsTheFailure) {
  // Takes the place of the accepting answer from the fixture.
  server.Script("user.create", {500, "{}"});
  LeaderboardHost& host = CreateClient();
  record.stats.SetCurrentScore(700);
  TestAuthorization& panel = CreatePanel();
  Open(panel);
  Type(panel, kMe, kMe);
  panel.TryAuthorize();
  ASSERT_TRUE(Settled(panel));
  EXPECT_EQ(Views(panel), kFailed);
  EXPECT_TRUE(panel._sendEmailBtn->interactable);
  // The three pending values are the parts of an upload's body: address, score and stamp.
  EXPECT_EQ(Prefs::GetString("pending_email"), kMe);
  EXPECT_EQ(Prefs::GetInt("pending_score"), 700);
  EXPECT_EQ(Prefs::GetString("pending_date"), "2026-12-23T09:00:00");
  EXPECT_EQ(host.client.savedData.savedTodayBestScore, 700);
  // A failed upload stops the sequence, so the lists are not requested.
  EXPECT_EQ(server.Count("user.scores"), 0);

  // Authorization stays: the next opening goes straight to the lists.
  panel.gameObject().transform().parent()->gameObject().SetActive(false);
  Open(panel);
  EXPECT_EQ(Views(panel), kLoading);
  ASSERT_TRUE(Settled(panel));
  EXPECT_EQ(Views(panel), kLists);
}

TEST_F(TestAuthorizationTest, AStoredAddressOpensOnTheListsOneAfterTheOther) {
  // Stored before the client and the panel are created, so that they find an authorized player
  // from the start.
  Prefs::SetString("saved_email", kMe);
  Prefs::SetInt("saved_score", 900);
  Prefs::SetString("saved_score_date", "2026-12-23T07:00:00");
  // The delay keeps the all-time request open long enough for an early request for today's list to
  // be noticed.
  server.Script("user.scores", {201, TopList({{"a@x.io", 5000}}), 200ms});
  CreateClient();
  TestAuthorization& panel = CreatePanel();
  Open(panel);
  EXPECT_EQ(Views(panel), kLoading);
  ASSERT_TRUE(PumpUntil([&] { return server.Count("user.scores") == 1; }));
  RunFrames(3);
  EXPECT_EQ(server.Count("user.today"), 0) << "today's list waits for the all-time list";
  ASSERT_TRUE(Settled(panel));
  EXPECT_EQ(Views(panel), kLists);
  EXPECT_EQ(Rows(panel._leaderBoardScreen->_entriesContainer)[1].score, "900");
}

TEST_F(TestAuthorizationTest, AListThatCannotBeReadShowsTheFailedView) {
  struct Case {
    const char* operation;
    int status;
    const char* body;
  };
  for (const Case c : {Case{"user.scores", 201, "<html>"}, Case{"user.today", 201, "{}"},
                       Case{"user.today", 500, "[]"}}) {
    // The rounds share one application, so the stored values are cleared and set anew for each.
    Prefs::Reset();
    Prefs::SetString("saved_email", kMe);
    Prefs::SetString("saved_score_date", "2026-12-23T07:00:00");
    // A good all-time list comes first and the case's answer after it. In the last two cases the
    // first list therefore succeeds and the failure comes from today's list.
    server.Script("user.scores", {201, TopList({{"a@x.io", 5000}})});
    // The three ways to fail differ: text that is not JSON, valid JSON that is not a list, and a
    // list whose status is an error.
    server.Script(c.operation, {c.status, c.body});
    LeaderboardHost& host = CreateClient();
    TestAuthorization& panel = CreatePanel();
    Open(panel);
    ASSERT_TRUE(Settled(panel)) << c.operation << " " << c.body;
    EXPECT_EQ(Views(panel), kFailed) << c.operation << " " << c.body;
    // The panel's whole group and the client's object go away, with a frame to finish that, before
    // the next round creates its own.
    engine::Destroy(panel.gameObject().transform().parent()->gameObject());
    engine::Destroy(host.gameObject());
    RunFrames(1);
  }
}

TEST_F(TestAuthorizationTest, WithoutAServerTheListsFailAndTheResultWaits) {
  // An empty configuration, put in use before the client is created, leaves no server to ask.
  LeaderboardConfig::Use({});
  LeaderboardHost& host = CreateClient();
  record.stats.SetCurrentScore(300);
  TestAuthorization& panel = CreatePanel();
  Open(panel);
  Type(panel, kMe, kMe);
  panel.TryAuthorize();
  EXPECT_EQ(Views(panel), kLoading) << "the failure comes later, not inside the call";
  // Two frames are enough, as no answer from a server has to be waited for.
  RunFrames(2);
  EXPECT_EQ(Views(panel), kFailed);
  EXPECT_EQ(Prefs::GetInt("pending_score"), 300);
}

TEST_F(TestAuthorizationTest, TheAgreementOpensInTheBrowser) {
  // Install takes ownership and returns the installed opener, so the reference is for use before
  // the Reset at the end.
  auto& opener = engine::UrlOpener::Install(std::make_unique<engine::RecordingUrlOpener>());
  // A copy of the current settings, so that only the agreement's address changes; it takes effect
  // when handed back to Use.
  LeaderboardConfig config = LeaderboardConfig::Current();
  config.userAgreementUrl = "https://example.com/agreement";
  LeaderboardConfig::Use(config);
  CreateClient();
  TestAuthorization& panel = CreatePanel();
  panel.OpenUserAgreement();
  EXPECT_EQ(opener.Opened(), std::vector<std::string>{"https://example.com/agreement"});
  engine::UrlOpener::Reset();
}

}  // namespace
}  // namespace leaderboard_test
