// Switches the hero between his body collider (crashes into obstacles) and his score collider
// (collects trick points) as the trick and fake-jump animations start and stop.
#pragma once

#include "engine/physics/Collider2D.h"
#include "game/base/Singleton.h"

class TrickController : public Singleton<TrickController> {
 public:
  engine::Ref<engine::Collider2D> Collider;
  engine::Ref<engine::Collider2D> ScoreCollider;

  void OnCreate() override;

  void StartTrick();
  void StopTrick();
  void StartFakeJump();
  void StopFakeJump();
  void MakeMortal();
  // Net effect: the body collider ends up off (the fight cutscene calls MakeMortal next).
  void SwitchOnCollider();

 private:
  void SetColliders(bool body, bool score);
};
