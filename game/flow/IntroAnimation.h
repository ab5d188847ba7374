// The animated intro between the menu and the run. Its animation calls the public operations: the
// haptic cues, stopping the menu music and, at its end, finishing into the run.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class IntroAnimation : public engine::Component {
 public:
  // Hidden while the intro plays, shown when it finishes (scene data).
  std::vector<engine::Ref<engine::GameObject>> _switchingObjects;

  void OnStart() override { SwitchObjects(false); }

  void FinishIntro();
  void StopMenuTheme();
  // With the intro cutscene off in the settings, goes straight into the run.
  void TrySkipIntro();
  void PlayHeavyHaptic();
  void PlayMediumHaptic();
  void PlayLightHaptic();

 private:
  void SwitchObjects(bool shown);
};
