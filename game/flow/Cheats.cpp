/*
 * Gives the panel's controls their actions, which work directly on the stored preferences, the
 * hero's loop progress and the level. The panel's visibility is set once at start from the
 * settings.
 */
#include "game/flow/Cheats.h"

#include "engine/core/Log.h"
#include "engine/meta/Type.h"
#include "engine/platform/Prefs.h"
#include "game/base/GameResources.h"
#include "game/base/Settings.h"
#include "game/run/hero/VornController.h"
#include "game/screens/rewards/RewardScreen.h"
#include "game/run/track/Level.h"

void Cheats::OnStart() {
  // The flag says disabled, so true hides the objects.
  SwitchCheatObjects(GameResources::GetSettings().IsCheatsDisabled);
}

void Cheats::SwitchCheatObjects(bool isCheatsDisabled) {
  for (const auto& object : _cheatObjects)
    if (engine::GameObject* o = object.Get()) o->SetActive(!isCheatsDisabled);
}

void Cheats::ClearProgress() {
  engine::Prefs::SetInt(RewardScreen::kBestScoreKey, 0);
  engine::Prefs::SetInt(RewardScreen::kChestsOpenedKey, 0);
  RewardScreen::Instance()->ResetProgress();
}

void Cheats::SkipRun() {
  // Only the loop's progress is changed; without a hero the call does nothing.
  if (VornController* hero = VornController::Instance())
    hero->CurrentLoopDistanceProgress.SetState(
        static_cast<float>(GameResources::GetSettings().RunDistance));
}

void Cheats::Setlevel(int levelIndex) {
  Level& level = *Level::Instance();
  // SetLevel takes both values, so the present location is passed back to change the level alone.
  level.SetLevel(levelIndex, level.Location());
}

void Cheats::SetLocation(int locationIndex) {
  // A control bound to a wrong number must not invent a location.
  if (locationIndex < 0 || locationIndex >= kLocationCount) {
    engine::Log::Errorf("Cheats: there is no location {}", locationIndex);
    return;
  }
  Level& level = *Level::Instance();
  // The cast itself checks nothing, so the range test above must come first; the level is kept as
  // it is.
  level.SetLevel(level.CurrentLevel(), static_cast<LocationType>(locationIndex));
}

VORN_TYPE(Cheats) {
  t.Base<engine::Component>();
  t.Field("_cheatObjects", &Cheats::_cheatObjects);
  t.Method("SwitchCheatObjects", &Cheats::SwitchCheatObjects);
  t.Method("ClearProgress", &Cheats::ClearProgress);
  t.Method("SkipRun", &Cheats::SkipRun);
  t.Method("Setlevel", &Cheats::Setlevel);
  t.Method("SetLocation", &Cheats::SetLocation);
}
