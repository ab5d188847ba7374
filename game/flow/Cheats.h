// The developer cheat panel of the game scene, hidden by a setting: clears the reward progress,
// skips to the fight, and jumps to a level or a location.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class Cheats : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> _cheatObjects;

  void OnStart() override;

  void SwitchCheatObjects(bool isCheatsDisabled);
  void ClearProgress();
  // Fills the loop's distance, so the fight begins at its next check.
  void SkipRun();
  void Setlevel(int levelIndex);
  void SetLocation(int locationIndex);
};
