// Scenes by build number: the active scene, the persistent scene, and loads that replace the
// active scene at the load step of a later frame.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Scene.h"

namespace engine {

namespace internal {
struct SceneManagerAccess;
}

// Fills a freshly created scene from data; throws on a scene that cannot be loaded.
using SceneSource = std::function<void(Scene& scene)>;

struct SceneLoad {
  int buildIndex = -1;
  int framesToWait = 0;  // background loads finish a frame later than plain ones
  bool isDone = false;
  std::vector<std::function<void()>> completed;
};

class SceneManager {
 public:
  SceneManager();
  ~SceneManager();

  Scene& active() { return *_active; }
  Scene& persistent() { return *_persistent; }
  int activeBuildIndex() const { return _active->buildIndex(); }

  void SetSceneSource(SceneSource source) { _source = std::move(source); }
  // Replaces the active scene at the load step of the next frame.
  std::shared_ptr<SceneLoad> LoadScene(int buildIndex);
  // Replaces the active scene in the background: done at the load step two frames on.
  std::shared_ptr<SceneLoad> LoadSceneAsync(int buildIndex);
  // Loads right now (the first scene at start-up, tests).
  void LoadSceneNow(int buildIndex);

  // Every object of both scenes, the persistent scene's first.
  template <typename Fn>
  void ForEachObject(Fn&& fn) {
    for (Scene* scene : {_persistent.get(), _active.get()})
      for (const auto& object : scene->objects()) fn(*object);
  }

 private:
  friend struct internal::SceneManagerAccess;
  void ProcessPendingLoads();
  void MoveToPersistent(GameObject& object);
  void UnloadAll();
  void Replace(int buildIndex);

  std::unique_ptr<Scene> _persistent;
  std::unique_ptr<Scene> _active;
  SceneSource _source;
  std::vector<std::shared_ptr<SceneLoad>> _pending;
};

}  // namespace engine
