/*
 * Queues scene loads and carries them out by swapping the active scene. Requests wait in a pending
 * list until ProcessPendingLoads finds them due, and then Replace destroys the old objects, fills
 * a new scene and wakes its roots. The persistent scene is left alone by a swap and is emptied
 * only by UnloadAll.
 */
#include "engine/core/SceneManager.h"

#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/internal/ApplicationAccess.h"
#include "engine/core/internal/SceneAccess.h"

namespace engine {

// Shared by the empty starting scene, so activeBuildIndex() is -1 until the first load.
constexpr int kPersistentSceneIndex = -1;

SceneManager::SceneManager()
    : _persistent(std::make_unique<Scene>(kPersistentSceneIndex, "Persistent")),
      _active(std::make_unique<Scene>(kPersistentSceneIndex, "Empty")) {}

SceneManager::~SceneManager() = default;

std::shared_ptr<SceneLoad> SceneManager::LoadScene(int buildIndex) {
  auto load = std::make_shared<SceneLoad>();
  load->buildIndex = buildIndex;
  _pending.push_back(load);
  return load;
}

std::shared_ptr<SceneLoad> SceneManager::LoadSceneAsync(int buildIndex) {
  auto load = LoadScene(buildIndex);
  load->framesToWait = 1;
  return load;
}

// Requests already queued stay queued and can still replace this scene later.
void SceneManager::LoadSceneNow(int buildIndex) {
  Replace(buildIndex);
}

void SceneManager::ProcessPendingLoads() {
  // The last request that is due wins; earlier ones are done too (they were superseded).
  std::shared_ptr<SceneLoad> due;
  std::vector<std::shared_ptr<SceneLoad>> finished;
  for (auto it = _pending.begin(); it != _pending.end();) {
    // Tests before counting down: a plain load (0) is due at the first call, while a background
    // load (1) drops to 0 there and is due at the second.
    if ((*it)->framesToWait-- > 0) {
      ++it;
      continue;
    }
    finished.push_back(*it);
    due = *it;
    it = _pending.erase(it);
  }
  if (!due) return;
  Replace(due->buildIndex);
  // Callbacks run only after the new scene is awake. A load requested from a callback joins the
  // pending list and waits for the next call.
  for (auto& load : finished) {
    load->isDone = true;
    for (auto& callback : load->completed) callback();
  }
}

void SceneManager::Replace(int buildIndex) {
  // Checked before anything is destroyed, so a missing source leaves the active scene as it was.
  if (!_source) throw std::runtime_error("no scene source is installed");
  Application& app = Application::Current();
  internal::ApplicationAccess::DestroyAllImmediate(app, _active->RootObjects());
  auto scene = std::make_unique<Scene>(buildIndex, "Scene " + std::to_string(buildIndex));
  Scene& filling = *scene;
  // Made active before it is filled, so code that asks for the active scene while the source runs
  // gets the new one.
  _active = std::move(scene);
  _source(filling);
  // Creation steps run once the whole scene is built, in creation order.
  for (GameObject* root : filling.RootObjects()) root->Wake();
}

void SceneManager::MoveToPersistent(GameObject& object) {
  Scene& from = object.scene();
  if (&from == _persistent.get()) return;
  std::vector<GameObject*> subtree;
  auto collect = [&](auto&& self, GameObject& o) -> void {
    subtree.push_back(&o);
    for (Transform* child : o.transform().children()) self(self, child->gameObject());
  };
  // The subtree is gathered before any object changes owner, parents ahead of their children. Each
  // of them must belong to the same scene as the root, because Release finds only objects of that
  // scene.
  collect(collect, object);
  for (GameObject* o : subtree)
    internal::SceneAccess::Adopt(*_persistent, internal::SceneAccess::Release(from, *o));
  Application::Current().components().SceneChanged();
}

void SceneManager::UnloadAll() {
  Application& app = Application::Current();
  for (Scene* scene : {_active.get(), _persistent.get()})
    internal::ApplicationAccess::DestroyAllImmediate(app, scene->RootObjects());
}

}  // namespace engine
