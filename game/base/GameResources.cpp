/*
 * Loads the settings record by name and returns a reference to it.
 */
#include "game/base/GameResources.h"

#include "engine/resources/Resources.h"
#include "game/base/Settings.h"

Settings& GameResources::GetSettings() {
  return *engine::resources::Load<Settings>("Settings");
}
