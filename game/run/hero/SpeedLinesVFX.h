// The speed-lines effect: while it plays, the hero and the van are drawn above everything else
// and the screens are hidden. Its animation calls the two shifts.
#pragma once

#include "engine/core/Component.h"
#include "game/run/track/RoadLayerObject.h"

class SpeedLinesVFX : public engine::Component {
 public:
  int _additiolanLayerOffset = 0;
  engine::Ref<RoadLayerObject> _vornLayer;
  engine::Ref<RoadLayerObject> _vanLayer;
  bool _isVFXActive = false;

  void ShiftLayersForVFX();
  void ShiftLayersFromVFX();

 private:
  void SetOffsets(int offset);
};
