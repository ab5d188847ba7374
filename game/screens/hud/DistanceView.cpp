/*
 * Keeps a distance label current by listening to the hero's distance from start until destruction.
 */
#include "game/screens/hud/DistanceView.h"

#include <fmt/format.h>
#include <cmath>

#include "engine/meta/Type.h"
#include "game/run/hero/VornController.h"

void DistanceView::OnStart() {
  VornController::Instance()->DistanceProgress.AddListener({this, &DistanceView::DistanceChanged});
}

void DistanceView::OnDestroy() {
  // The hero may be gone before this view, so the instance is checked first; the listener pair
  // must match the one added.
  if (VornController* vorn = VornController::Instance())
    vorn->DistanceProgress.RemoveListener({this, &DistanceView::DistanceChanged});
}

void DistanceView::DistanceChanged(float v) {
  // Halves go to the even neighbour: 12.5 shows as 12, 13.5 as 14.
  if (Text) Text->text = fmt::format("{}м", static_cast<long long>(std::nearbyint(v)));
}

VORN_TYPE(DistanceView) {
  t.Base<engine::Component>();
  t.Field("Text", &DistanceView::Text);
}
