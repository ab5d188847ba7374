// Keeps a world object glued to a screen anchor: each frame the anchor's screen position is
// turned into a world point through the main camera, keeping the object's own depth.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

class PositionRelativeToCameraHolder : public engine::Component {
 public:
  engine::Ref<engine::GameObject> _cameraPivotPoint;  // a screen-space interface element

  void OnUpdate() override;
};
