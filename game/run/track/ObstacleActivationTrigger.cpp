/*
 * Turns the hero's entering and leaving of a trigger zone into true and false on the action
 * object, both through Arm.
 */
#include "game/run/track/ObstacleActivationTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/meta/Type.h"
#include "game/base/IActionObject.h"
#include "game/run/hero/VornController.h"

void ObstacleActivationTrigger::OnTriggerEnter2D(engine::Collider2D& other) {
  Arm(other, true);
}

void ObstacleActivationTrigger::OnTriggerExit2D(engine::Collider2D& other) {
  Arm(other, false);
}

void ObstacleActivationTrigger::Arm(engine::Collider2D& other, bool state) {
  // The parents are searched too, so a collider on a child object of the hero also counts.
  if (!other.gameObject().GetComponentInParent<VornController>()) return;
  if (IActionObject* target = gameObject().GetComponentInParent<IActionObject>())
    target->SetState(state);
}

VORN_TYPE(ObstacleActivationTrigger) {
  t.Base<engine::Component>();
}
