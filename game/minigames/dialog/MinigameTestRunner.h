// Developer harness: space starts a dialog of the set stage when none is running, and the
// scores and the end of each dialog are logged.
#pragma once

#include "engine/core/Component.h"
#include "game/minigames/dialog/DialogMinigame.h"

namespace DialogMinigame {

class MinigameTestRunner : public engine::Component {
 public:
  // --- Scene data ---
  engine::Ref<DialogMinigame> minigame;
  int stage = 0;

  void OnStart() override;
  void OnUpdate() override;
};

}  // namespace DialogMinigame
