/*
 * Puts a fresh copy of the bullet template at the muzzle's world position, with its local scale
 * set to 1 whatever the template holds.
 */
#include "game/run/track/BulletsEmmiter.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/meta/Type.h"

void BulletsEmmiter::Launch() {
  engine::GameObject* muzzle = Source.Get();
  // Both are registered fields that may be unset; the shot is then skipped.
  if (!Bullet || !muzzle) {
    engine::Log::Warning("BulletsEmmiter has no bullet template or muzzle, no bullet fired");
    return;
  }
  engine::GameObject& bullet = engine::Instantiate(Bullet->root());
  bullet.transform().SetPosition(muzzle->transform().position());
  bullet.transform().SetLocalScale({1, 1, 1});
}

VORN_TYPE(BulletsEmmiter) {
  t.Base<engine::Component>();
  t.Field("Bullet", &BulletsEmmiter::Bullet);
  t.Field("Source", &BulletsEmmiter::Source);
  t.Method("Launch", &BulletsEmmiter::Launch);
}
