#include "game/flow/GlobalGameManager.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/meta/Type.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/DataDirectory.h"
#include "engine/platform/Prefs.h"
#include "game/run/hero/VornController.h"
#include "game/progression/PlayerStatsSave.h"

void GlobalGameManager::OnCreate() {
  _instance = this;
  savePath = engine::DataDirectory::Path() / "Save.save";
  LoadOrCreateRecord();
  _pendingResults.ResumeStored();
  LoadLeaderboardRecord();
}

void GlobalGameManager::LoadLeaderboardRecord() {
  try {
    leaderboardSavedData.LoadSavedData();
  } catch (const std::exception& e) {
    engine::Log::Errorf("Could not load the leaderboard record: {}", e.what());
  }
}

void GlobalGameManager::LoadOrCreateRecord() {
  std::optional<std::string> bytes;
  try {
    bytes = engine::AtomicFile::Read(savePath);
    if (bytes) {
      PlayerStats = PlayerStatsSave::Decode(*bytes);
      return;
    }
  } catch (const std::exception& e) {
    // An unreadable record is kept for inspection and the player starts afresh.
    const auto aside = engine::AtomicFile::KeepAside(savePath);
    engine::Log::Errorf("Could not read the save file {}: {}. It is kept as {}; a new record is started.",
                        savePath.string(), e.what(), aside.string());
  }
  PlayerStats = ::PlayerStats(true);
}

void GlobalGameManager::OnUpdate() {
  engine::Prefs::Store().FlushIfDue(engine::Time::unscaledTime());
}

void GlobalGameManager::OnApplicationFocus(bool hasFocus) {
  if (!hasFocus) Save();
}

void GlobalGameManager::OnApplicationPause(bool paused) {
  if (paused) Save();
}

// Leaving the game scene leaves its run; whoever books the run has saved it already.
void GlobalGameManager::ToHub() {
  engine::Prefs::Store().SetCoalescing(false);
  engine::LoadScene(kHubScene);
}

void GlobalGameManager::ToGame() {
  engine::Prefs::Store().SetCoalescing(false);
  PlayerStats.SetCurrentScore(0);
  engine::LoadSceneAsync(kGameScene);
}

void GlobalGameManager::StartRun() {
  if (VornController* vorn = VornController::Instance())
    vorn->SpeedMultiplyer = 1;
  else
    engine::Log::Warning("StartRun: the game scene has no hero to start");
  PlayerStats.SetCurrentScore(0);
  engine::Prefs::Store().SetCoalescing(true);
}

void GlobalGameManager::EndRun() {
  Save();
  engine::Prefs::Store().SetCoalescing(false);
}

void GlobalGameManager::Save() {
  try {
    engine::AtomicFile::Write(savePath, PlayerStatsSave::Encode(PlayerStats));
  } catch (const std::exception& e) {
    engine::Log::Errorf("Could not write the save file {}: {}", savePath.string(), e.what());
  }
  engine::Prefs::Flush();
}

engine::Camera* GlobalGameManager::GetMainCamera() {
  if (!cam) cam = engine::Camera::main();
  return cam.Get();
}

VORN_TYPE(GlobalGameManager) {
  t.Base<engine::Component>();
  t.Method("ToHub", &GlobalGameManager::ToHub);
  t.Method("ToGame", &GlobalGameManager::ToGame);
  t.Method("StartRun", &GlobalGameManager::StartRun);
  t.Method("Save", &GlobalGameManager::Save);
}
