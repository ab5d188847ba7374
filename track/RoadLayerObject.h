// Sorts a road object's sprite by its height on the screen: whatever is lower on the road is
// drawn in front (3 sorting orders per world unit).
#pragma once

#include "engine/core/Component.h"
#include "engine/render/SpriteRenderer.h"

class RoadLayerObject : public engine::Component {
 public:
  int offset = 0;
  int aditionalOffset = 0;  // set by the speed-lines effect while it runs

  void OnStart() override;
  void OnUpdate() override;

  // The sorting order for an object at world height `y`.
  static int SortingOrderAt(float y, int offset, int aditionalOffset);

 private:
  engine::Ref<engine::SpriteRenderer> _renderer;
};
