#include "game/run/hero/SpeedLinesVFX.h"

#include "engine/meta/Type.h"
#include "game/base/ScreenSwitcher.h"

void SpeedLinesVFX::ShiftLayersForVFX() {
  _isVFXActive = true;
  SetOffsets(_additiolanLayerOffset);
  ScreenSwitcher::Instance()->SwitchOffAllScreens();
}

void SpeedLinesVFX::ShiftLayersFromVFX() {
  _isVFXActive = false;
  SetOffsets(0);
  ScreenSwitcher::Instance()->ShowGameplay();
}

// The hero and the van are drawn in parts (head, jacket, wheels...), each sorted on its own: all
// of them move up together, or the parts would fall behind their body.
void SpeedLinesVFX::SetOffsets(int offset) {
  for (RoadLayerObject* layer : {_vornLayer.Get(), _vanLayer.Get()})
    if (layer)
      for (RoadLayerObject* part : layer->gameObject().GetComponentsInChildren<RoadLayerObject>(true))
        part->aditionalOffset = offset;
}

VORN_TYPE(SpeedLinesVFX) {
  t.Base<engine::Component>();
  t.Field("_additiolanLayerOffset", &SpeedLinesVFX::_additiolanLayerOffset);
  t.Field("_vornLayer", &SpeedLinesVFX::_vornLayer);
  t.Field("_vanLayer", &SpeedLinesVFX::_vanLayer);
  t.Method("ShiftLayersForVFX", &SpeedLinesVFX::ShiftLayersForVFX);
  t.Method("ShiftLayersFromVFX", &SpeedLinesVFX::ShiftLayersFromVFX);
}
