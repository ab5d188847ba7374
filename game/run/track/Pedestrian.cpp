/*
 * Waits for the right-edge trigger, then hands over to a routine that sets the walk animation
 * going after a random delay.
 */
#include "game/run/track/Pedestrian.h"

#include "engine/core/Random.h"
#include "engine/meta/Type.h"
#include "engine/physics/Collider2D.h"

void Pedestrian::OnTriggerEnter2D(engine::Collider2D& other) {
  if (other.gameObject().CompareTag("RightCameraCornerTrigger")) StartRoutine(WalkLater());
}

engine::Routine Pedestrian::WalkLater() {
  // Drawn anew on each entry, so pedestrians with equal limits still set off at different times.
  co_await engine::WaitSeconds{engine::Random::Range(MinDelay, MaxDelay)};
  if (engine::Animator* animator = Animator.Get()) animator->SetTrigger("Walk");
}

VORN_TYPE(Pedestrian) {
  t.Base<engine::Component>();
  t.Field("MinDelay", &Pedestrian::MinDelay);
  t.Field("MaxDelay", &Pedestrian::MaxDelay);
  t.Field("Animator", &Pedestrian::Animator);
}
