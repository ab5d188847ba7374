/*
 * Follows the hero's progress value from start until destruction and, at each change, moves both
 * markers to the same position and rewrites the distance label.
 */
#include "game/screens/hud/ProgressSlider.h"

#include <fmt/format.h>
#include <cmath>

#include "engine/meta/Type.h"
#include "game/base/GameResources.h"
#include "game/base/Settings.h"
#include "game/run/hero/VornController.h"

void ProgressSlider::OnStart() {
  VornController::Instance()->Progress.AddListener({this, &ProgressSlider::ProgressChanged});
}

void ProgressSlider::OnDestroy() {
  if (VornController* vorn = VornController::Instance())
    vorn->Progress.RemoveListener({this, &ProgressSlider::ProgressChanged});
}

// The markers take the progress state read afresh from the hero, while the label is worked out
// from the value passed in.
void ProgressSlider::ProgressChanged(float v) {
  const float progress = VornController::Instance()->Progress.State();
  if (vornSlider) vornSlider->SetValue(progress);
  if (robbersSlider) robbersSlider->SetValue(progress);
  // Progress 1 means no distance left: with a maximum of 500, v = 0.75 gives 125 metres.
  const float metres = (1 - v) * GameResources::GetSettings().MaxDistance;
  if (DistanceText)
    DistanceText->text = fmt::format("{} м", static_cast<long long>(std::nearbyint(metres)));
}

VORN_TYPE(ProgressSlider) {
  t.Base<engine::Component>();
  t.Field("vornSlider", &ProgressSlider::vornSlider);
  t.Field("robbersSlider", &ProgressSlider::robbersSlider);
  t.Field("DistanceText", &ProgressSlider::DistanceText);
}
