/*
 * Settles what happens when the hero meets an obstacle: the run ends, the hero crashes, or the
 * obstacle is knocked away, depending on deadly and on whether the hero can be hurt. Apart from
 * contact, SetState offers the obstacle to the hero as an aim, and Activate starts the trick.
 */
#include "game/run/track/GameObstacle.h"

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/meta/Type.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Haptics.h"
#include "game/base/RunState.h"
#include "game/run/hero/VornController.h"
#include "game/run/track/HeroContact.h"
#include "game/base/AudioManager.h"

namespace {

constexpr float kKnockForce = 500;
constexpr float kKnockSpinDegreesPerSecond = 100;

}  // namespace

void GameObstacle::OnStart() {
  if (engine::SpriteRenderer* outline = Outline.Get()) outline->SetEnabled(false);
}

void GameObstacle::OnTriggerEnter2D(engine::Collider2D& other) {
  if (!IsHeroContact(other)) return;
  VornController* hero = VornController::Instance();
  if (!hero) return;
  if (deadly) {
    // A hero who cannot be hurt passes a deadly obstacle, which stays in place and is not knocked
    // away.
    if (!hero->CanBeHurt()) return;
    RunState::End(true);
    AudioManager::Instance()->Play("RunCrush");
    engine::Haptics::Play(engine::HapticType::Failure);
    return;
  }
  if (hero->CanBeHurt()) {
    hero->Crash(kCrashSlowDownSeconds, transform().position());
    engine::Destroy(gameObject());
  } else {
    DropObstacle();
    engine::Destroy(gameObject(), kKnockedAwayLifeSeconds);
  }
}

void GameObstacle::SetState(bool v) {
  // The limit is inclusive: TrickId 3 can be aimed at, 4 cannot, and the hero's aim is then
  // cleared.
  const bool aimed = v && TrickId <= kMaxTrickableId;
  if (engine::SpriteRenderer* outline = Outline.Get()) outline->SetEnabled(aimed);
  if (VornController* hero = VornController::Instance()) hero->SetAim(aimed ? this : nullptr);
}

void GameObstacle::Activate() {
  // Every obstacle plays the same trick, whatever its TrickId.
  if (VornController* hero = VornController::Instance()) hero->DoTrick(4);
}

void GameObstacle::DropObstacle() {
  engine::Collider2D* collider = GetComponent<engine::Collider2D>();
  // The disabled collider marks an obstacle already knocked away, so a second call adds no further
  // body or force.
  if (!collider || !collider->enabled()) return;
  collider->SetEnabled(false);
  auto& body = gameObject().AddComponent<engine::Rigidbody2D>();
  body.gravityScale = 0;
  body.angularVelocity = kKnockSpinDegreesPerSecond;
  // Twice as much to the right as up or down, the latter at random: the force is (1000, 500) or
  // (1000, -500).
  const engine::Vec2 direction{2, engine::Random::Value() > 0.5f ? 1.0f : -1.0f};
  body.AddForce(direction * kKnockForce);
}

VORN_TYPE(GameObstacle) {
  t.Base<engine::Component>();
  t.Field("TrickId", &GameObstacle::TrickId);
  t.Field("Outline", &GameObstacle::Outline);
  t.Field("deadly", &GameObstacle::deadly);
}
