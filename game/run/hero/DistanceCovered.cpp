#include "game/run/hero/DistanceCovered.h"

#include <fmt/format.h>
#include <cmath>

#include "engine/meta/Type.h"
#include "game/run/hero/VornController.h"

void DistanceCovered::OnUpdate() {
  const VornController* hero = VornController::Instance();
  if (!hero) return;
  const float distance = hero->DistanceProgress.State();
  // The count going back is a new loop, not metres lost.
  if (distance < _lastDistance) _earlierLoops += _lastDistance;
  _lastDistance = distance;
  _metersCovered = _earlierLoops + distance;
  // Rounded as the HUD rounds its distance, so that both read the same at the end of a loop.
  if (_destanceText)
    _destanceText->text =
        fmt::format("{}м", static_cast<long long>(std::nearbyint(_metersCovered)));
}

VORN_TYPE(DistanceCovered) {
  t.Base<engine::Component>();
  t.Field("_destanceText", &DistanceCovered::_destanceText);
}
