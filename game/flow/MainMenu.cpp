/*
 * Loads the hub scene by the number GlobalGameManager defines, without needing a manager instance.
 */
#include "game/flow/MainMenu.h"

#include "engine/core/World.h"
#include "engine/meta/Type.h"
#include "game/flow/GlobalGameManager.h"

void MainMenu::Play() { engine::LoadScene(GlobalGameManager::kHubScene); }

VORN_TYPE(MainMenu) {
  t.Base<engine::Component>();
  t.Method("Play", &MainMenu::Play);
}
