/*
 * Builds, lists and hands over the objects a scene owns. Creation appends to the owning list, and
 * Release and Adopt together carry an object from one scene to another. The list stays sorted by
 * creation index, which Adopt's binary search depends on.
 */
#include "engine/core/Scene.h"
#include "engine/core/internal/GameObjectAccess.h"

#include <algorithm>

namespace engine {

GameObject& Scene::CreateObject(std::string name, Transform* parent) {
  // Wake comes last, so the creation steps already see the object under its parent.
  GameObject& object = CreateDormant(std::move(name), parent);
  object.Wake();
  return object;
}

GameObject& Scene::CreateDormant(std::string name, Transform* parent) {
  _objects.push_back(std::make_unique<GameObject>(*this, std::move(name)));
  GameObject& object = *_objects.back();
  if (parent) object.transform().SetParent(parent, false);
  return object;
}

// The result is a separate list, so callers can go through it while objects are added to or
// removed from the scene.
std::vector<GameObject*> Scene::RootObjects() const {
  std::vector<GameObject*> roots;
  for (const auto& object : _objects)
    if (!object->transform().parent()) roots.push_back(object.get());
  return roots;
}

GameObject* Scene::Find(std::string_view name) const {
  for (const auto& object : _objects)
    if (object->name == name && !object->IsBeingDestroyed()) return object.get();
  return nullptr;
}

// Gives up ownership without destroying the object; null when this scene does not own it.
std::unique_ptr<GameObject> Scene::Release(GameObject& object) {
  auto it = std::find_if(_objects.begin(), _objects.end(),
                         [&](const auto& owned) { return owned.get() == &object; });
  if (it == _objects.end()) return nullptr;
  std::unique_ptr<GameObject> released = std::move(*it);
  _objects.erase(it);
  return released;
}

// The object must not be null. With indices 2, 5 and 9 owned, adopting 7 places it before 9.
void Scene::Adopt(std::unique_ptr<GameObject> object) {
  internal::GameObjectAccess::SetScene(*object, *this);
  // Keep creation order so that iteration over a scene stays stable.
  auto it = std::upper_bound(_objects.begin(), _objects.end(), object->creationIndex(),
                             [](unsigned long long index, const auto& owned) {
                               return index < owned->creationIndex();
                             });
  _objects.insert(it, std::move(object));
}

}  // namespace engine
