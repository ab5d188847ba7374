#include "game/run/track/BarrelEmitterTrigger.h"

#include "engine/meta/Type.h"
#include "game/run/track/BarrelEmmiter.h"
#include "game/run/track/HeroContact.h"

void BarrelEmitterTrigger::OnTriggerEnter2D(engine::Collider2D& other) {
  // Neither drop switch applies here: the zone drops even during the fight cutscene.
  if (IsHeroContact(other)) BarrelEmmiter::Instance()->SpawnObject();
}

VORN_TYPE(BarrelEmitterTrigger) {
  t.Base<engine::Component>();
}
