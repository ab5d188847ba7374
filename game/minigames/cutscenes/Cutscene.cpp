/*
 * Halts the run for the fight cutscene and hands it back afterwards. StartFightCutscene stores the
 * caller's callback and the hero's height, stops the spawners and fires the first trigger;
 * StopFightCutscene brings the gameplay screen back, runs the callback and restores the height.
 * The steps in between are small methods registered by name. The hero, the spawners, the audio
 * manager and the screen switcher must exist, as their instances are used unchecked, while a
 * missing van or animator is tolerated.
 */
#include "game/minigames/cutscenes/Cutscene.h"

#include <utility>

#include "engine/core/World.h"
#include "engine/meta/Type.h"
#include "engine/physics/Collider2D.h"
#include "game/base/GameResources.h"
#include "game/run/hero/MoneyParticles.h"
#include "game/base/Settings.h"
#include "game/run/hero/TrickController.h"
#include "game/run/hero/VornController.h"
#include "game/run/track/BarrelEmmiter.h"
#include "game/run/track/Bonus.h"
#include "game/run/track/EnemyController.h"
#include "game/run/track/GameObstacle.h"
#include "game/run/track/PatternsSpawner.h"
#include "game/base/AudioManager.h"
#include "game/base/ScreenSwitcher.h"

namespace {

// Takes the colliders off the object (it stays drawn), at once, so nothing it carries can touch
// the hero in this frame's physics step either.
void RemoveColliders(engine::GameObject& object) {
  for (engine::Collider2D* collider : object.GetComponents<engine::Collider2D>()) {
    collider->SetEnabled(false);
    engine::Destroy(*collider);
  }
}

// Null when there is no van or it has no animator among its children, so callers test the result.
engine::Animator* VanAnimator() {
  EnemyController* van = EnemyController::Instance();
  return van ? van->gameObject().GetComponentInChildren<engine::Animator>() : nullptr;
}

}  // namespace

void Cutscene::OnCreate() {
  _animator = GetComponent<engine::Animator>();
}

void Cutscene::StartFightCutscene(std::function<void()> onEnd) {
  // Only one callback is held; starting again before the end replaces it.
  _onFightCutsceneEnd = std::move(onEnd);
  VornController& hero = *VornController::Instance();
  hero.IsInputWorking = false;
  hero.HoldRun();
  // In the web version obstacles and bonuses keep their colliders, and bonuses are not marked
  // harmless.
  if (!GameResources::GetSettings().IsWebVersion) {
    for (GameObstacle* obstacle : engine::FindObjectsOfType<GameObstacle>())
      RemoveColliders(obstacle->gameObject());
    // Out of the hero's reach now, so the coins that scroll away uncollected are not missed money:
    // counted, they could end the run in the middle of the cutscene.
    for (Bonus* bonus : engine::FindObjectsOfType<Bonus>()) {
      bonus->harmless = true;
      RemoveColliders(bonus->gameObject());
    }
  }
  BarrelEmmiter::Instance()->isSpawning = false;
  AudioManager& audio = *AudioManager::Instance();
  audio.Stop("ShawarmaRunElectricNoise");
  audio.Play("BeforeFight");
  PatternsSpawner::Instance()->StopSpawning();
  ScreenSwitcher::Instance()->ShowIntro();
  hero.CanCrash = false;
  hero.isTrick = true;
  // Saved before the trigger is fired, so that it is the height from before the animation.
  _lastVornY = hero.transform().position().y;
  SetTrigger("BeforeMinigame");
}

void Cutscene::StopFightCutscene() {
  BarrelEmmiter::Instance()->isSpawning = true;
  VornController& hero = *VornController::Instance();
  if (auto* heroAnimator = hero.gameObject().GetComponentInChildren<engine::Animator>(true))
    heroAnimator->SetEnabled(true);
  if (engine::Animator* van = VanAnimator()) van->SetTrigger("NormalIdle");
  ScreenSwitcher::Instance()->ShowGameplay();
  // The member is emptied before the call, so a repeated stop does not run the callback twice, and
  // a callback that starts a new cutscene does not have its own callback wiped.
  if (std::function<void()> onEnd = std::exchange(_onFightCutsceneEnd, {})) onEnd();
  // Read after the callback, so a move it makes along x or z is kept and only the height is put
  // back: a hero saved at y 1.5 and now at (40, 3) returns to (40, 1.5).
  const engine::Vec3 at = hero.transform().position();
  hero.transform().SetPosition({at.x, _lastVornY, at.z});
  TrickController& trick = *TrickController::Instance();
  trick.SwitchOnCollider();
  trick.MakeMortal();
  // The flags set at the start are reversed last, once the hero is back at his old height.
  hero.CanCrash = true;
  hero.isTrick = false;
}

void Cutscene::PlayVornAttackAnim() {
  if (engine::Animator* sub = VornController::Instance()->SubAnimator())
    sub->SetTrigger("VornAttack");
}

// The speed and the money particles are switched off even when there is no van; only the crash
// animation depends on it.
void Cutscene::PlayCarCrashAnim() {
  VornController::Instance()->SpeedMultiplyer = 0;
  MoneyParticles::Instance()->Switch(false);
  if (engine::Animator* van = VanAnimator()) van->SetTrigger("CarCrash");
}

void Cutscene::PlayKnockOutDoorSound() {
  AudioManager::Instance()->Play("KnockOutDoor");
}

void Cutscene::PlayBeforeShawarmaAnim() {
  SetTrigger("BeforeShawarma");
}

// Does nothing until OnCreate has found an animator, or when the animator is gone.
void Cutscene::SetTrigger(const char* trigger) {
  if (engine::Animator* animator = _animator.Get()) animator->SetTrigger(trigger);
}

// The strings are independent of the C++ names: renaming a method does not change the name it is
// registered under.
VORN_TYPE(Cutscene) {
  t.Base<engine::Component>();
  t.Method("StopFightCutscene", &Cutscene::StopFightCutscene);
  t.Method("PlayVornAttackAnim", &Cutscene::PlayVornAttackAnim);
  t.Method("PlayCarCrashAnim", &Cutscene::PlayCarCrashAnim);
  t.Method("PlayKnockOutDoorSound", &Cutscene::PlayKnockOutDoorSound);
  t.Method("PlayBeforeShawarmaAnim", &Cutscene::PlayBeforeShawarmaAnim);
}
