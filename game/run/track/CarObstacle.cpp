/*
 * Ties the car's engine sound to the moving flag of the Paralax on the same object: each
 * notification plays or stops it. Without a Paralax nothing is subscribed.
 */
#include "game/run/track/CarObstacle.h"

#include "engine/meta/Type.h"

void CarObstacle::OnStart() {
  _sound = GetComponent<engine::AudioSource>();
  _paralax = GetComponent<Paralax>();
  if (Paralax* paralax = _paralax.Get())
    _movingListener = paralax->IsMoving.AddListener({this, &CarObstacle::PlayCarSound});
}

void CarObstacle::OnDestroy() {
  if (_movingListener) _movingListener->Remove();
}

void CarObstacle::PlayCarSound(bool isPlaying) {
  engine::AudioSource* sound = _sound.Get();
  // A car without an audio source just stays silent.
  if (!sound) return;
  if (isPlaying)
    sound->Play();
  else
    sound->Stop();
}

VORN_TYPE(CarObstacle) {
  t.Base<engine::Component>();
  t.Method("PlayCarSound", &CarObstacle::PlayCarSound);
}
