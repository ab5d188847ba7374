/*
 * Gives two layers an extra offset for the length of an effect and sets it back to 0 afterwards.
 * Starting the effect also turns all screens off, and ending it shows gameplay again.
 */
#include "game/SpeedLinesVFX.h"

#include "engine/meta/Type.h"
#include "ui/ScreenSwitcher.h"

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

void SpeedLinesVFX::SetOffsets(int offset) {
  // Either layer may be left unset; the other one still gets the offset.
  if (_vornLayer) _vornLayer->aditionalOffset = offset;
  if (_vanLayer) _vanLayer->aditionalOffset = offset;
}

VORN_TYPE(SpeedLinesVFX) {
  t.Base<engine::Component>();
  t.Field("_additiolanLayerOffset", &SpeedLinesVFX::_additiolanLayerOffset);
  t.Field("_vornLayer", &SpeedLinesVFX::_vornLayer);
  t.Field("_vanLayer", &SpeedLinesVFX::_vanLayer);
  t.Method("ShiftLayersForVFX", &SpeedLinesVFX::ShiftLayersForVFX);
  t.Method("ShiftLayersFromVFX", &SpeedLinesVFX::ShiftLayersFromVFX);
}
