#include "game/HubController.h"

#include "engine/meta/Type.h"
#include "engine/platform/Prefs.h"
#include "game/GlobalGameManager.h"

// A missing value, or any other spelling such as "left", is replaced by "Right"; a valid choice is
// kept.
void HubController::OnStart() {
  const std::string hand = engine::Prefs::GetString("HandControlOrientation");
  if (hand != "Right" && hand != "Left") engine::Prefs::SetString("HandControlOrientation", "Right");
}

void HubController::Play() { GlobalGameManager::Instance()->ToGame(); }

// The flag is stored before the switch, so it is already set when the game starts.
void HubController::PlayTutorial() {
  engine::Prefs::SetString("Tutorial", "Show");
  Play();
}

VORN_TYPE(HubController) {
  t.Base<engine::Component>();
  t.Method("Play", &HubController::Play);
  t.Method("PlayTutorial", &HubController::PlayTutorial);
}
