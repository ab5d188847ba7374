// What the transform and the scenes tell an object; the engine's own code and tests only.
#pragma once

#include "engine/core/GameObject.h"

namespace engine::internal {

struct GameObjectAccess {
  static bool IsAwake(const GameObject& object) { return object._awake; }
  static void OnHierarchyActiveChanged(GameObject& object, bool wasActiveInHierarchy) {
    object.OnHierarchyActiveChanged(wasActiveInHierarchy);
  }
  // Its own flag or an ancestor changed: activeInHierarchy is worked out again for the subtree.
  static void ForgetActiveInHierarchy(GameObject& object) { object.ForgetActiveInHierarchy(); }
  static void SetScene(GameObject& object, Scene& scene) { object._scene = &scene; }
};

}  // namespace engine::internal
