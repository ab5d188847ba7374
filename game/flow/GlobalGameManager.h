// The spine of the game's flow: loads or creates the player record at start-up, writes it back,
// and switches between the hub scene and the game scene. One per application; its object is
// kept across scene loads by the scene data.
#pragma once

#include <filesystem>

#include "engine/core/Component.h"
#include "game/leaderboard/LeaderboardClient.h"
#include "game/progression/PlayerRecord.h"

class GlobalGameManager : public engine::Component {
 public:
  static constexpr int kHubScene = 1;
  static constexpr int kGameScene = 2;

  static GlobalGameManager* Instance() { return _instance.Get(); }

  PlayerRecord record;
  ::PlayerStats& PlayerStats = record.stats;
  LeaderboardClient leaderboard{*this};
  LeaderboardSavedData& leaderboardSavedData = leaderboard.savedData;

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

  const std::filesystem::path& savePathForTests() const { return record.savePath(); }

 private:

  inline static engine::Ref<GlobalGameManager> _instance;
};
