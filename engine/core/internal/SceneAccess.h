// Moving an object's ownership between scenes; the engine's own code and tests only.
#pragma once

#include <memory>

#include "engine/core/Scene.h"

namespace engine::internal {

struct SceneAccess {
  static std::unique_ptr<GameObject> Release(Scene& scene, GameObject& object) {
    return scene.Release(object);
  }
  static void Adopt(Scene& scene, std::unique_ptr<GameObject> object) {
    scene.Adopt(std::move(object));
  }
};

}  // namespace engine::internal
