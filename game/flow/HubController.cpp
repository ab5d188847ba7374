/*
 * Sets the flag IntroScreen reads when the game scene opens, then asks the game manager to load
 * that scene: true starts a run at once, false stays on the menu. The flag has to be set before
 * the load.
 */
#include "game/flow/HubController.h"

#include <string>

#include "engine/meta/Type.h"
#include "engine/platform/Prefs.h"
#include "game/base/RunState.h"
#include "game/flow/GlobalGameManager.h"
#include "game/flow/IntroScreen.h"

void HubController::OnStart() {
  const std::string hand = engine::Prefs::GetString("HandControlOrientation");
  // Anything but the two exact spellings, "left" for example, is replaced by Right.
  if (hand != "Right" && hand != "Left")
    engine::Prefs::SetString("HandControlOrientation", "Right");
}

void HubController::Play() {
  RunState::quickIntro = true;
  GlobalGameManager::Instance()->ToGame();
}

void HubController::PlayTutorial() {
  engine::Prefs::SetString("Tutorial", "Show");
  Play();
}

void HubController::BackToMenu() {
  RunState::quickIntro = false;
  GlobalGameManager::Instance()->ToGame();
}

VORN_TYPE(HubController) {
  t.Base<engine::Component>();
  t.Method("Play", &HubController::Play);
  t.Method("PlayTutorial", &HubController::PlayTutorial);
  t.Method("BackToMenu", &HubController::BackToMenu);
}
