/*
 * Switches the shawarma run on in Process and off in Undo through one helper, so that animation,
 * magnet and invulnerability change together. Speed is handled apart, because a trick in progress
 * has its own.
 */
#include "game/run/track/CommandFlash.h"

#include "engine/animation/Animator.h"
#include "game/base/GameResources.h"
#include "game/base/Settings.h"
#include "game/run/hero/VornController.h"
#include "game/run/track/BonusCollector.h"

namespace {

void SetShawarmaRun(VornController& hero, bool running) {
  if (engine::Animator* animator = hero.SubAnimator())
    animator->SetBool("IsShawarmaRunning", running);
  if (auto* collector = hero.gameObject().GetComponent<BonusCollector>())
    collector->SetEnabled(running);
  hero.CanCrash = !running;
  hero.isFlashing = running;
}

}  // namespace

void CommandFlash::Process() {
  VornController* hero = VornController::Instance();
  if (!hero) return;
  SetShawarmaRun(*hero, true);
  if (!hero->isTrick) hero->SetSpeedMultiplyer(GameResources::GetSettings().ShawarmaSpeedMultipier);
  hero->SpeedUp.SetState(true);
}

void CommandFlash::Undo() {
  if (VornController* hero = VornController::Instance()) {
    SetShawarmaRun(*hero, false);
    if (!hero->isTrick) {
      hero->SetSpeedMultiplyer(1);
      hero->SpeedUp.SetState(false);
    }
  }
  // Comes last, since raising OnUndo makes the hero drop this command, and runs even without a
  // hero so that the effect still ends.
  Command::Undo();
}
