// The leaderboard panel: asks a player without a stored address for one (typed twice, with the
// agreement toggle on), stores it, uploads the run's score and shows the all-time and today's
// lists. A player with a stored address sees the lists each time the panel opens.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/leaderboard/EmailPattern.h"
#include "game/screens/leaderboard/LeaderBoardScreen.h"
#include "game/leaderboard/LeaderboardSavedData.h"
#include "game/leaderboard/Provider.h"

namespace engine {
class Button;
class GameObject;
class InputField;
class Toggle;
}  // namespace engine

class TestAuthorization : public engine::Component {
 public:
  // --- Scene data ---
  engine::Ref<engine::GameObject> _authorizedView;
  engine::Ref<engine::GameObject> _nonAuthorizedView;
  engine::Ref<engine::GameObject> _loadingView;
  engine::Ref<engine::GameObject> _failedView;
  engine::Ref<engine::Button> _sendEmailBtn;
  engine::Ref<engine::InputField> _emailField;
  engine::Ref<engine::InputField> _emailFieldConfirm;
  engine::Ref<LeaderBoardScreen> _leaderBoardScreen;
  engine::Ref<LeaderBoardScreen> _leaderBoardScreenToday;
  engine::Ref<engine::Toggle> toggle;
  engine::Ref<engine::GameObject> buttonBlocker;

  // --- Run-time state ---
  Leaderboard::Provider leaderboardProvider;
  LeaderboardSavedData* leaderboardSavedData = nullptr;  // the game manager's
  std::string validEmailPattern{EmailPattern::kValidEmailPattern};

  void OnCreate() override;
  void OnEnable() override;

  // Bound to the send button in the scene.
  void TryAuthorize();
  // Bound to the agreement link in the scene.
  void OpenUserAgreement();

 private:
  void InitializeLeaderboard();
  void SendPlayerData();
  void ShowLeaderboard(const Leaderboard::LeaderboardData& leaderboard,
                       const Leaderboard::LeaderboardData& leaderboardToday);
  void ShowFailedToGetLeaderboard();
  void ShowEmailFields();
  void ShowLoading();
  void ShowFail();
  void ShowViews(bool authorized, bool nonAuthorized, bool loading, bool failed);
  void SetSendInteractable(bool interactable);
  void UpdateBlocker();
  bool ValidateInput() const;
  bool CheckMail(const std::string& email) const;
  // Completions hold this, not the component, which may be gone by the time they run.
  std::function<void()> WhileAlive(void (TestAuthorization::*step)());

  std::unique_ptr<EmailPattern> _compiledPattern;
};
