// Stages the short scenes of a run on its own animator: the fight cutscene (the hero attacks the
// van, the van crashes) and the opening of the shawarma run. Freezes the track while the fight
// cutscene plays and restores it afterwards; whoever started it hears of its end.
#pragma once

#include <functional>

#include "engine/animation/Animator.h"
#include "game/base/Singleton.h"

class Cutscene : public Singleton<Cutscene> {
 public:
  engine::Ref<engine::Animator> _animator;  // triggers "BeforeMinigame", "BeforeShawarma"
  float _lastVornY = 0;                     // the hero's world y when the fight cutscene began

  void OnCreate() override;

  // `onEnd` runs once the clip has given the track back (the fight starts there).
  void StartFightCutscene(std::function<void()> onEnd);
  void StopFightCutscene();
  // Events of the fight cutscene's clip.
  void PlayVornAttackAnim();
  void PlayCarCrashAnim();
  void PlayKnockOutDoorSound();
  void PlayBeforeShawarmaAnim();

 private:
  void SetTrigger(const char* trigger);

  std::function<void()> _onFightCutsceneEnd;
};
