#include "game/run/track/EnemyMockery.h"

#include "engine/meta/Type.h"
#include "game/run/hero/VornController.h"

void EnemyMockery::OnStart() {
  if (VornController* hero = VornController::Instance())
    _progressListener = hero->Progress.AddListener({this, &EnemyMockery::Switch});
}

void EnemyMockery::OnDisable() {
  if (engine::GameObject* balloon = SpeechBalloon.Get()) balloon->SetActive(false);
}

void EnemyMockery::OnDestroy() {
  if (_progressListener) _progressListener->Remove();
}

void EnemyMockery::Switch(float v) {
  if (engine::GameObject* balloon = SpeechBalloon.Get()) balloon->SetActive(v < kMockBelowProgress);
}

VORN_TYPE(EnemyMockery) {
  t.Base<engine::Component>();
  t.Field("SpeechBalloon", &EnemyMockery::SpeechBalloon);
}
