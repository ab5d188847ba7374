/*
 * Stores the chosen hand as "Left" or "Right" under one preference key, the two spellings
 * HubController accepts at its start, then deactivates the menu's own object. The methods are
 * registered under string names as well, so renaming one means changing its entry too.
 */
#include "game/HandControlOrientationDeterminer.h"

#include "engine/core/GameObject.h"
#include "engine/meta/Type.h"
#include "engine/platform/Prefs.h"

void HandControlOrientationDeterminer::SetLeftHand() {
  engine::Prefs::SetString("HandControlOrientation", "Left");
  CloseHandControlOrientationMenu();
}

void HandControlOrientationDeterminer::SetRightHand() {
  engine::Prefs::SetString("HandControlOrientation", "Right");
  CloseHandControlOrientationMenu();
}

// Called directly, this leaves the stored orientation as it was.
void HandControlOrientationDeterminer::CloseHandControlOrientationMenu() {
  gameObject().SetActive(false);
}

VORN_TYPE(HandControlOrientationDeterminer) {
  t.Base<engine::Component>();
  t.Method("SetLeftHand", &HandControlOrientationDeterminer::SetLeftHand);
  t.Method("SetRightHand", &HandControlOrientationDeterminer::SetRightHand);
  t.Method("CloseHandControlOrientationMenu",
           &HandControlOrientationDeterminer::CloseHandControlOrientationMenu);
}
