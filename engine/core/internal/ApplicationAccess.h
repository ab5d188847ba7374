// How objects and components enter and leave the application's frame steps; the engine's own code
// and tests only.
#pragma once

#include <vector>

#include "engine/core/Application.h"

namespace engine::internal {

struct ApplicationAccess {
  static unsigned long long NextCreationIndex(Application& app) { return app._nextCreationIndex++; }
  static void RegisterComponent(Application& app, Component& component) {
    app.RegisterComponent(component);
  }
  static void QueueStart(Application& app, Component& component) { app.QueueStart(component); }
  static void Destroy(Application& app, GameObject& object, float delaySeconds) {
    app.Destroy(object, delaySeconds);
  }
  static void Destroy(Application& app, Component& component, float delaySeconds) {
    app.Destroy(component, delaySeconds);
  }
  // Destroys at once (scene unload): disable and destroy steps, then frees the subtree.
  static void DestroyImmediate(Application& app, GameObject& object) {
    app.DestroyImmediate(object);
  }
  // Unloads a scene's roots: every object reads as being destroyed before the first destroy
  // step runs, so no component mistakes a neighbour going down with the scene for one alive.
  static void DestroyAllImmediate(Application& app, const std::vector<GameObject*>& roots) {
    app.DestroyAllImmediate(roots);
  }
};

}  // namespace engine::internal
