// Makes a car's sprites pulse (fade in and out) during the last stretch of each loop, so the
// player sees the fight coming; full opacity otherwise.
#pragma once

#include <memory>
#include <vector>

#include "common/events/IListenerController.h"
#include "engine/core/Component.h"
#include "engine/render/SpriteRenderer.h"

class CarFlashing : public engine::Component {
 public:
  float _halfCycleTime = 0.5f;  // seconds of one fade in (or out)
  // Fraction of the loop's run distance after which the car flashes.
  float _distanceToMinigameForFlashing = 0.9f;
  std::vector<engine::Ref<engine::SpriteRenderer>> _sprites;
  float _timer = 0;  // seconds into the current fade cycle

  void OnStart() override;
  void OnDisable() override;
  void OnDestroy() override;

  // Given the hero's distance: flashes near the end of a loop, full opacity before.
  void Fading(float v);

 private:
  void FadeStep();
  void SetAlpha(float alpha);

  // Removed on destruction: the hero outlives every car.
  std::shared_ptr<com::veltorn::common::events::IListenerController> _distanceListener;
};
