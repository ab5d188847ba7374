/*
 * Forwards game code's calls to the current application and its scene manager. Both searches go
 * through the persistent scene before the active one and skip objects that are inactive or being
 * destroyed.
 */
#include "engine/core/World.h"
#include "engine/core/internal/ApplicationAccess.h"

namespace engine {

GameObject& CreateObject(std::string name, Transform* parent) {
  // A child joins its parent's scene, so an object created under a persistent parent is persistent
  // too.
  Scene& scene = parent ? parent->gameObject().scene() : Application::Current().scenes().active();
  return scene.CreateObject(std::move(name), parent);
}

void Destroy(GameObject& object, float delaySeconds) {
  internal::ApplicationAccess::Destroy(Application::Current(), object, delaySeconds);
}

void Destroy(Component& component, float delaySeconds) {
  internal::ApplicationAccess::Destroy(Application::Current(), component, delaySeconds);
}

GameObject* FindObject(std::string_view name) {
  GameObject* found = nullptr;
  Application::Current().scenes().ForEachObject([&](GameObject& object) {
    // ForEachObject cannot be stopped early, so the test of `found` is what keeps the first match.
    if (!found && object.name == name && object.activeInHierarchy() && !object.IsBeingDestroyed())
      found = &object;
  });
  return found;
}

std::vector<GameObject*> FindObjectsWithTag(std::string_view tag) {
  std::vector<GameObject*> found;
  Application::Current().scenes().ForEachObject([&](GameObject& object) {
    if (object.tag == tag && object.activeInHierarchy() && !object.IsBeingDestroyed())
      found.push_back(&object);
  });
  return found;
}

// The returned load is dropped here; the manager's pending list keeps it alive until it is
// processed.
void LoadScene(int buildIndex) { Application::Current().scenes().LoadScene(buildIndex); }

void LoadSceneAsync(int buildIndex) { Application::Current().scenes().LoadSceneAsync(buildIndex); }

}  // namespace engine
