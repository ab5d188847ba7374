// The spine of the game's flow: loads or creates the player record at start-up, writes it back,
// and switches between the hub scene and the game scene. One per application; its object is
// kept across scene loads by the scene data.
#pragma once

#include <filesystem>

#include "engine/core/Camera.h"
#include "engine/core/Component.h"
#include "game/leaderboard/LeaderboardSavedData.h"
#include "game/leaderboard/PendingResults.h"
#include "game/progression/PlayerStats.h"

class GlobalGameManager : public engine::Component {
 public:
  static constexpr int kHubScene = 1;
  static constexpr int kGameScene = 2;

  static GlobalGameManager* Instance() { return _instance.Get(); }

  ::PlayerStats PlayerStats;
  LeaderboardSavedData leaderboardSavedData;

  void OnCreate() override;
  void OnStart() override { ToGame(); }
  // Writes the preferences a run changed, at most once a second.
  void OnUpdate() override;
  void OnApplicationQuit() override { Save(); }
  // A phone can kill a backgrounded app without a quit step, so the record is written then too.
  void OnApplicationFocus(bool hasFocus) override;
  void OnApplicationPause(bool paused) override;

  void ToHub();
  void ToGame();
  // The intro starts the run: the hero runs and the score counts from 0. Preference writes are
  // coalesced until the run ends.
  void StartRun();
  // The run is over (the result screen): what it changed is written at once, and preference
  // changes are written through again. Leaving the game scene ends the coalescing too.
  void EndRun();
  // Writes the player record and the unsaved preferences atomically; a failure is logged and the
  // game goes on.
  void Save();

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

  static engine::Camera* GetMainCamera();
  const std::filesystem::path& savePathForTests() const { return savePath; }

 private:
  void LoadOrCreateRecord();
  void LoadLeaderboardRecord();

  inline static engine::Ref<GlobalGameManager> _instance;
  inline static engine::Ref<engine::Camera> cam;
  std::filesystem::path savePath;
  PendingResults _pendingResults{*this};
};
