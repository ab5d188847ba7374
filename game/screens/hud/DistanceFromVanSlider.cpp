/*
 * Turns the hero's distance run into a slider fill. The start step captures the goal distance and
 * the gap to it; each update then shows the covered share of that gap: a gap of 200 with 150 left
 * gives 0.25.
 */
#include "game/screens/hud/DistanceFromVanSlider.h"

#include "engine/meta/Type.h"
#include "game/base/GameResources.h"
#include "game/base/Settings.h"
#include "game/run/hero/VornController.h"

void DistanceFromVanSlider::OnStart() {
  _slider = GetComponent<engine::Slider>();
  _minigamePos = GameResources::GetSettings().RunDistance;
  _initialDistanceToMiniame = DistanceToMinigame();
}

void DistanceFromVanSlider::OnUpdate() {
  if (!_slider) return;
  // A run that starts at the fight distance has nothing left to fill.
  const float value =
      _initialDistanceToMiniame > 0 ? 1 - DistanceToMinigame() / _initialDistanceToMiniame : 1.0f;
  _slider->SetValue(value);
}

// Negative once the hero has passed the goal.
float DistanceFromVanSlider::DistanceToMinigame() const {
  return static_cast<float>(_minigamePos) - VornController::Instance()->DistanceProgress.State();
}

VORN_TYPE(DistanceFromVanSlider) {
  t.Base<engine::Component>();
}
