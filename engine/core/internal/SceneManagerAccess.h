// The frame's load step, moves into the persistent scene and the unload at quit; the engine's own
// code and tests only.
#pragma once

#include "engine/core/SceneManager.h"

namespace engine::internal {

struct SceneManagerAccess {
  static void ProcessPendingLoads(SceneManager& scenes) { scenes.ProcessPendingLoads(); }
  static void MoveToPersistent(SceneManager& scenes, GameObject& object) {
    scenes.MoveToPersistent(object);
  }
  // Destroys every object of both scenes (application quit).
  static void UnloadAll(SceneManager& scenes) { scenes.UnloadAll(); }
};

}  // namespace engine::internal
