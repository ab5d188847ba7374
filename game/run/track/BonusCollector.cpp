/*
 * Drags each uncollected bonus in range straight towards this object and, once it is close, hands
 * its command and picture to the hero and destroys it with its holder. CommandFlash switches the
 * component on and off with the shawarma run.
 */
#include "game/run/track/BonusCollector.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/meta/Type.h"
#include "game/run/hero/VornController.h"
#include "game/run/track/Bonus.h"

namespace {

float Distance(engine::Vec3 a, engine::Vec3 b) {
  return (a.xy() - b.xy()).Length();
}

}  // namespace

void BonusCollector::OnUpdate() {
  const engine::Vec3 centre = transform().position();
  for (Bonus* bonus : engine::FindObjectsOfType<Bonus>()) {
    // A bonus already taken may still be found here, and must not start its effect twice.
    if (bonus->collected || bonus->IsBeingDestroyed()) continue;
    engine::Transform& at = bonus->transform();
    const float distance = Distance(at.position(), centre);
    // A distance of zero has no direction and would divide by zero below.
    if (distance >= collectDistance || distance <= 0) continue;
    const engine::Vec2 towards = (centre.xy() - at.position().xy()) / distance;
    at.Translate(engine::Vec3(towards * (engine::Time::deltaTime() * kPullSpeed)));
    if (Distance(at.position(), centre) >= kTakeDistance) continue;
    // Taken by the magnet: no score and no popup, unlike a touch.
    if (VornController* hero = VornController::Instance())
      hero->CollectBonus(bonus->bType, bonus->Sprite());
    bonus->DestroyWithHolder();
  }
}

VORN_TYPE(BonusCollector) {
  t.Base<engine::Component>();
  t.Field("collectDistance", &BonusCollector::collectDistance);
}
