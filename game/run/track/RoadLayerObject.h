// Sorts a road object's sprite by its height on the screen: whatever is lower on the road is
// drawn in front (3 sorting orders per world unit). A drawing that leaves the road (the hero in a
// jump) sorts by the object that stays on it, so it passes in front of what it jumps over.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

class RoadLayerObject : public engine::Component {
 public:
  int offset = 0;
  int aditionalOffset = 0;                 // set by the speed-lines effect while it runs
  engine::Ref<engine::GameObject> ground;  // whose height sorts this sprite; itself when unset

  void OnStart() override;
  void OnUpdate() override;

  // The sorting order for an object at world height `y`.
  static int SortingOrderAt(float y, int offset, int aditionalOffset);

 private:
  engine::Ref<engine::SpriteRenderer> _renderer;
};
