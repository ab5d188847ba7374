/*
 * Goes through the collider's attached rigid body, so a collider without one never counts as the
 * hero.
 */
#include "game/run/track/HeroContact.h"

#include "engine/physics/Rigidbody2D.h"
#include "game/run/hero/VornController.h"

bool IsHeroContact(const engine::Collider2D& other) {
  const engine::Rigidbody2D* body = other.attachedRigidbody();
  return body && body->GetComponent<VornController>();
}
