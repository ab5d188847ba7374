// How the game scene opens: the menu first, or, after a replay, straight into the run. Holds the
// two process-wide flags that say which, and starts the run.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/ui/UIEvent.h"
#include "game/base/Singleton.h"

class IntroScreen : public Singleton<IntroScreen> {
 public:
  // No run is going: cleared when a run starts, set again when one ends. Survives scene loads.
  inline static bool IsMenu = true;

  // --- Scene data ---
  engine::UIEvent<> OnIntroStart;  // its listeners lead from the menu into the run
  engine::Ref<engine::GameObject> _introCutsceneView;  // hidden when the run starts

  // Shows the menu and undoes the time scale 0 of a game left paused through home or replay.
  void OnCreate() override;
  void OnStart() override;

  void StartIntro() { OnIntroStart.Invoke(); }
  void StartGame();
};
