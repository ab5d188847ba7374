/*
 * Moves the object a little each frame by a distance worked out from the hero's live speed values.
 * The start multiplier is stored once and used in place of the live one when the object ignores
 * the global speed. A waiting object stays put until its collider meets the right-edge trigger.
 */
#include "game/run/track/Paralax.h"

#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/meta/Type.h"
#include "engine/physics/Collider2D.h"
#include "game/base/GameResources.h"
#include "game/base/Settings.h"
#include "game/run/hero/VornController.h"

// Without a hero at this moment the stored multiplier stays 1.
void Paralax::OnStart() {
  if (const VornController* hero = VornController::Instance())
    _initialGlobalSpeeMultiplier = hero->SpeedMultiplyer;
}

void Paralax::OnUpdate() {
  const VornController* hero = VornController::Instance();
  if (!hero) return;  // no road to follow outside a run
  const float multiplier =
      _isMovingDespiteGlobalSpeed ? _initialGlobalSpeeMultiplier : hero->SpeedMultiplyer;
  if (_isMovingAfterTrigger && !_isTriggered) return;

  IsMoving.SetState(true);
  const float gameSpeed = GameResources::GetSettings().GameSpeedAtLoop(hero->CurrentLoop.State());
  // For example, factor 1, a frame of 0.02 s, speed 5, multiplier 1 and game speed 2 give 0.2
  // units.
  const float distance =
      MoveSpeedCoef * engine::Time::deltaTime() * hero->Speed.State() * multiplier * gameSpeed;
  // Along the object's own x axis, in world units.
  const float radians = transform().rotation() * std::numbers::pi_v<float> / 180;
  // At rotation 0 this moves straight left; at 90 degrees it moves straight down.
  transform().Translate({-distance * std::cos(radians), -distance * std::sin(radians), 0});
}

void Paralax::OnTriggerEnter2D(engine::Collider2D& other) {
  if (other.gameObject().CompareTag(kRightEdgeTag)) _isTriggered = true;
}

VORN_TYPE(Paralax) {
  t.Base<engine::Component>();
  t.Field("MoveSpeedCoef", &Paralax::MoveSpeedCoef);
  t.Field("_isMovingAfterTrigger", &Paralax::_isMovingAfterTrigger);
  t.Field("_isMovingDespiteGlobalSpeed", &Paralax::_isMovingDespiteGlobalSpeed);
}
