#include "game/run/hero/DistanceCovered.h"

#include <fmt/format.h>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/meta/Type.h"
#include "game/run/hero/VornController.h"

void DistanceCovered::OnUpdate() {
  _metersCovered +=
      engine::Time::deltaTime() * VornController::Instance()->SpeedMultiplyer * _metersPerSec;
  if (_destanceText)
    _destanceText->text = fmt::format("{}м", static_cast<long long>(std::trunc(_metersCovered)));
}

VORN_TYPE(DistanceCovered) {
  t.Base<engine::Component>();
  t.Field("_destanceText", &DistanceCovered::_destanceText);
  t.Field("_metersPerSec", &DistanceCovered::_metersPerSec);
}
