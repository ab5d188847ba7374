/*
 * Switches the hero between running and trick state, keeping the shared isTrick flag and the two
 * colliders in step. Each start method has a stop method that undoes it. The real trick also turns
 * SpeedUp on and off, while the fake jump leaves that state alone.
 */
#include "game/run/hero/TrickController.h"

#include "engine/meta/Type.h"
#include "engine/platform/Haptics.h"
#include "game/base/GameResources.h"
#include "game/base/Settings.h"
#include "game/run/hero/VornController.h"

void TrickController::OnCreate() {
  SetColliders(true, false);
}

// Either collider may be unset; the other is still switched.
void TrickController::SetColliders(bool body, bool score) {
  if (Collider) Collider->SetEnabled(body);
  if (ScoreCollider) ScoreCollider->SetEnabled(score);
}

void TrickController::StartTrick() {
  engine::Haptics::Play(engine::HapticType::LightImpact);
  VornController* vorn = VornController::Instance();
  vorn->isTrick = true;
  vorn->SpeedUp.SetState(true);
  // During a trick the score collider takes the place of the body collider.
  SetColliders(false, true);
}

void TrickController::StopTrick() {
  VornController* vorn = VornController::Instance();
  // While the hero is flashing, the speed goes to the shawarma multiplier and SpeedUp stays on, so
  // ending a trick does not cut that boost short. Otherwise both go back to normal.
  if (vorn->isFlashing) {
    vorn->SetSpeedMultiplyer(GameResources::GetSettings().ShawarmaSpeedMultipier);
  } else {
    vorn->SetSpeedMultiplyer(1);
    vorn->SpeedUp.SetState(false);
  }
  engine::Haptics::Play(engine::HapticType::MediumImpact);
  vorn->isTrick = false;
  SetColliders(true, false);
}

void TrickController::StartFakeJump() {
  engine::Haptics::Play(engine::HapticType::LightImpact);
  VornController::Instance()->isTrick = true;
  SetColliders(false, true);
}

void TrickController::StopFakeJump() {
  VornController* vorn = VornController::Instance();
  // When he is not flashing there is nothing to reset, because StartFakeJump did not change the
  // speed.
  if (vorn->isFlashing)
    vorn->SetSpeedMultiplyer(GameResources::GetSettings().ShawarmaSpeedMultipier);
  engine::Haptics::Play(engine::HapticType::MediumImpact);
  MakeMortal();
}

// Ends the trick state without touching speed or haptics, so it also works on its own.
void TrickController::MakeMortal() {
  VornController::Instance()->isTrick = false;
  SetColliders(true, false);
}

void TrickController::SwitchOnCollider() {
  if (!Collider) return;
  Collider->SetEnabled(true);
  Collider->SetEnabled(false);
}

VORN_TYPE(TrickController) {
  t.Base<engine::Component>();
  t.Field("Collider", &TrickController::Collider);
  t.Field("ScoreCollider", &TrickController::ScoreCollider);
  t.Method("StartTrick", &TrickController::StartTrick);
  t.Method("StopTrick", &TrickController::StopTrick);
  t.Method("StartFakeJump", &TrickController::StartFakeJump);
  t.Method("StopFakeJump", &TrickController::StopFakeJump);
  t.Method("MakeMortal", &TrickController::MakeMortal);
  t.Method("SwitchOnCollider", &TrickController::SwitchOnCollider);
}
