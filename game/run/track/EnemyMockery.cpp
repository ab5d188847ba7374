/*
 * Shows or hides the speech balloon from two sides: the hero's Progress notifications and a check
 * each frame, both ending in Switch.
 */
#include "game/run/track/EnemyMockery.h"

#include "engine/meta/Type.h"
#include "game/run/hero/VornController.h"

void EnemyMockery::OnStart() {
  // Without a hero at this point there is no listener, and the check in OnUpdate does the work
  // alone.
  if (VornController* hero = VornController::Instance())
    _progressListener = hero->Progress.AddListener({this, &EnemyMockery::Switch});
}

void EnemyMockery::OnDisable() {
  if (engine::GameObject* balloon = SpeechBalloon.Get()) balloon->SetActive(false);
}

void EnemyMockery::OnDestroy() {
  if (_progressListener) _progressListener->Remove();
}

void EnemyMockery::OnUpdate() {
  if (const VornController* hero = VornController::Instance()) Switch(hero->Progress.State());
}

void EnemyMockery::Switch(float v) {
  const VornController* hero = VornController::Instance();
  const bool chasing = hero && hero->IsInPlay();
  engine::GameObject* balloon = SpeechBalloon.Get();
  // Touches the balloon only when its state must flip. Progress of 0.05 shows it, exactly 0.1
  // hides it.
  if (balloon && balloon->activeSelf() != (chasing && v < kMockBelowProgress))
    balloon->SetActive(!balloon->activeSelf());
}

VORN_TYPE(EnemyMockery) {
  t.Base<engine::Component>();
  t.Field("SpeechBalloon", &EnemyMockery::SpeechBalloon);
}
