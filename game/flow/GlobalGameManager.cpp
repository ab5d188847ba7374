/*
 * Ties the preference store's write mode to the run: StartRun turns coalescing on, and EndRun,
 * ToHub and ToGame turn it off again. While it is on, OnUpdate gives the store its chance to write
 * once a flush is due. Save writes the record and then flushes the preferences; losing focus, a
 * pause and the end of a run all go through it.
 */
#include "game/flow/GlobalGameManager.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/meta/Type.h"
#include "engine/platform/DataDirectory.h"
#include "engine/platform/Prefs.h"
#include "game/run/hero/VornController.h"

void GlobalGameManager::OnCreate() {
  _instance = this;
  record.Open(engine::DataDirectory::Path() / "Save.save");
  leaderboard.Open();
}

void GlobalGameManager::OnUpdate() {
  // Unscaled time still advances at time scale 0, so due preferences are also written while the
  // game is paused.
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
  // The score of an unbooked run is lost here, so PausePanel books the run before it calls this.
  PlayerStats.SetCurrentScore(0);
  engine::LoadSceneAsync(kGameScene);
}

void GlobalGameManager::StartRun() {
  if (VornController* vorn = VornController::Instance())
    vorn->StartRun();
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
  record.Save();
  engine::Prefs::Flush();
}

VORN_TYPE(GlobalGameManager) {
  t.Base<engine::Component>();
  t.Method("ToHub", &GlobalGameManager::ToHub);
  t.Method("ToGame", &GlobalGameManager::ToGame);
  t.Method("StartRun", &GlobalGameManager::StartRun);
  t.Method("Save", &GlobalGameManager::Save);
}
