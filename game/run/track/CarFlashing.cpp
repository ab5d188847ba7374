/*
 * Drives the opacity of the car's sprites from the hero's distance. The sprites are gathered once
 * at the start, and each distance notification then either advances the pulse by one frame's time
 * or restores full opacity.
 */
#include "game/run/track/CarFlashing.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/meta/Type.h"
#include "game/base/GameResources.h"
#include "game/base/Settings.h"
#include "game/run/hero/VornController.h"

void CarFlashing::OnStart() {
  _sprites.clear();
  for (engine::SpriteRenderer* sprite :
       gameObject().GetComponentsInChildren<engine::SpriteRenderer>(true))
    _sprites.emplace_back(sprite);
  if (VornController* hero = VornController::Instance())
    _distanceListener = hero->DistanceProgress.AddListener({this, &CarFlashing::Fading});
}

void CarFlashing::OnDisable() {
  SetAlpha(1);
}

void CarFlashing::OnDestroy() {
  if (_distanceListener) _distanceListener->Remove();
}

void CarFlashing::Fading(float v) {
  const float runDistance = static_cast<float>(GameResources::GetSettings().RunDistance);
  // The remainder is the distance into the current loop. With a run distance of 1000 and a
  // fraction of 0.9, v = 2950 leaves 950, above 900, so the car flashes; v = 3000 leaves 0 and it
  // is opaque again.
  if (std::fmod(v, runDistance) > _distanceToMinigameForFlashing * runDistance)
    FadeStep();
  else
    SetAlpha(1);
}

void CarFlashing::FadeStep() {
  _timer += engine::Time::deltaTime();
  // Rises, then falls: with a half cycle of 0.5, a timer of 0.25 gives 0.5, 0.5 gives 1 and 0.75
  // gives 0.5.
  const float alpha = _timer < _halfCycleTime ? _timer / _halfCycleTime
                                              : 1 - (_timer - _halfCycleTime) / _halfCycleTime;
  SetAlpha(std::clamp(alpha, 0.0f, 1.0f));
  if (_timer > 2 * _halfCycleTime) _timer = 0;
}

void CarFlashing::SetAlpha(float alpha) {
  for (const engine::Ref<engine::SpriteRenderer>& ref : _sprites)
    if (engine::SpriteRenderer* sprite = ref.Get()) sprite->color.a = alpha;
}

VORN_TYPE(CarFlashing) {
  t.Base<engine::Component>();
  t.Field("_halfCycleTime", &CarFlashing::_halfCycleTime);
  t.Field("_distanceToMinigameForFlashing", &CarFlashing::_distanceToMinigameForFlashing);
}
