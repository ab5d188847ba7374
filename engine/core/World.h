// What game code uses to create, find, copy and destroy objects and to load scenes, in the
// current application.
#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

namespace engine {

// A new, active object in the active scene.
GameObject& CreateObject(std::string name, Transform* parent = nullptr);

// Copies an object with its whole subtree; fields are copied and references into the copied
// subtree are remapped to the copy. The copy is placed under `parent` (keeping the original's
// local values) or at the root, then gets its creation steps.
GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr);
GameObject& Instantiate(const GameObject& original, Vec3 position, Transform* parent = nullptr);
template <typename T>
T& Instantiate(const T& originalComponent, Transform* parent = nullptr);

// Takes effect at the end of this frame, or `delaySeconds` of scaled time later.
void Destroy(GameObject& object, float delaySeconds = 0);
void Destroy(Component& component, float delaySeconds = 0);

// Calls `visit(T&)` for the live components of type T in the loaded scenes (persistent first), in
// creation order, until it returns false.
template <typename T, typename Visit>
void VisitObjectsOfType(bool includeInactive, Visit&& visit) {
  Application& app = Application::Current();
  const Scene* persistent = &app.scenes().persistent();
  const Scene* active = &app.scenes().active();
  const std::vector<ComponentIndex::Entry>& entries = app.components().Of<T>();
  // By index: a visit may add components.
  for (size_t i = 0; i < entries.size(); ++i) {
    Component& c = *entries[i].component;
    const GameObject& object = c.gameObject();
    if (&object.scene() != active && &object.scene() != persistent) continue;  // templates
    if (c.IsBeingDestroyed() || object.IsBeingDestroyed()) continue;
    if (!includeInactive && (!c.enabled() || !object.activeInHierarchy())) continue;
    if (!visit(*static_cast<T*>(entries[i].typed))) return;
  }
}

// Live components of type T in the loaded scenes (persistent first), in creation order.
template <typename T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
  std::vector<T*> found;
  VisitObjectsOfType<T>(includeInactive, [&](T& c) {
    found.push_back(&c);
    return true;
  });
  return found;
}
template <typename T>
T* FindObjectOfType(bool includeInactive = false) {
  T* first = nullptr;
  VisitObjectsOfType<T>(includeInactive, [&](T& c) {
    first = &c;
    return false;
  });
  return first;
}
// FindObjectsOfType for several types at once, into lists whose storage is reused.
template <typename... Ts>
void CollectObjectsOfTypes(std::vector<Ts*>&... lists) {
  const auto collect = [](auto& list) {
    using T = std::remove_pointer_t<typename std::decay_t<decltype(list)>::value_type>;
    list.clear();
    VisitObjectsOfType<T>(false, [&](T& c) {
      list.push_back(&c);
      return true;
    });
  };
  (collect(lists), ...);
}

GameObject* FindObject(std::string_view name);
std::vector<GameObject*> FindObjectsWithTag(std::string_view tag);

void LoadScene(int buildIndex);
void LoadSceneAsync(int buildIndex);

template <typename T>
T& Instantiate(const T& originalComponent, Transform* parent) {
  const GameObject& original = originalComponent.gameObject();
  GameObject& copy = Instantiate(original, parent);
  const auto& from = original.components();
  const auto& to = copy.components();
  for (size_t i = 0; i < from.size() && i < to.size(); ++i)
    if (from[i].get() == &originalComponent) return static_cast<T&>(*to[i]);
  return *copy.GetComponent<T>();
}

}  // namespace engine
