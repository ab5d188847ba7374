/*
 * Hooks two logging listeners onto the dialog at start, then polls the space key and asks for a
 * random dialog of the set stage. The isActive test keeps a second press from starting another
 * dialog over a running one.
 */
#include "game/minigames/dialog/MinigameTestRunner.h"

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/meta/Type.h"

namespace DialogMinigame {

void MinigameTestRunner::OnStart() {
  // The engine's tweens need no set-up, so only the listeners are added here.
  minigame->OnAnswerSelected.Add([](int score) { engine::Log::Infof("Recived score {}", score); });
  minigame->OnDialogComplete.Add([] { engine::Log::Info("Finish dialog"); });
}

void MinigameTestRunner::OnUpdate() {
  if (!engine::Input::GetKeyDown("space")) return;
  // Logged for each press, also when a dialog is running and the press starts nothing.
  engine::Log::Info("space, lets set it active");
  if (!minigame->isActive) minigame->ShowRandomDialogForStage(stage);
}

VORN_TYPE(MinigameTestRunner) {
  t.Base<engine::Component>();
  t.Field("minigame", &MinigameTestRunner::minigame);
  t.Field("stage", &MinigameTestRunner::stage);
}

}  // namespace DialogMinigame
