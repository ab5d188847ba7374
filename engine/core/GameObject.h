// A named, tagged object of a scene: an active flag, a Transform and a list of components.
// Scenes own their objects; Destroy and Instantiate are in engine/core/World.h.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class Application;
class Scene;
namespace internal {
struct GameObjectAccess;
}

class GameObject : public Object {
 public:
  GameObject(Scene& scene, std::string objectName);
  ~GameObject() override;

  std::string name;
  std::string tag = "Untagged";

  Transform& transform() { return _transform; }
  const Transform& transform() const { return _transform; }
  Scene& scene() const { return *_scene; }
  bool CompareTag(std::string_view t) const { return tag == t; }

  bool activeSelf() const { return _activeSelf; }
  bool activeInHierarchy() const;
  void SetActive(bool value);
  // Objects survive scene loads once marked (they move to the persistent scene).
  void MarkPersistent();

  template <typename T, typename... Args>
  T& AddComponent(Args&&... args) {
    return static_cast<T&>(AddComponent(std::make_unique<T>(std::forward<Args>(args)...)));
  }
  Component& AddComponent(std::unique_ptr<Component> component);

  template <typename T>
  T* GetComponent() const {
    for (const auto& c : _components)
      if (auto* typed = ComponentCast<T>(c.get()); typed && !c->IsBeingDestroyed()) return typed;
    return nullptr;
  }
  template <typename T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    for (const auto& c : _components)
      if (auto* typed = ComponentCast<T>(c.get()); typed && !c->IsBeingDestroyed())
        found.push_back(typed);
    return found;
  }
  // Depth-first over this object and its descendants, in child order.
  template <typename T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> found;
    CollectInChildren<T>(*this, includeInactive, found);
    return found;
  }
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    auto all = GetComponentsInChildren<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
  }
  template <typename T>
  T* GetComponentInParent() const {
    for (const Transform* t = &_transform; t; t = t->parent())
      if (T* c = t->gameObject().GetComponent<T>()) return c;
    return nullptr;
  }

  const std::vector<std::unique_ptr<Component>>& components() const { return _components; }
  // Global creation order, used for update order and stable draw order.
  unsigned long long creationIndex() const { return _creationIndex; }
  bool IsBeingDestroyed() const { return _beingDestroyed; }

  // Runs the creation and enable steps of a dormant subtree (a loaded or copied one) once it is
  // fully built.
  void Wake();

 private:
  friend class Application;
  friend class Component;
  friend struct internal::GameObjectAccess;
  bool IsAwake() const { return _awake; }
  void OnHierarchyActiveChanged(bool wasActiveInHierarchy);
  void ForgetActiveInHierarchy();
  std::unique_ptr<Component> TakeComponent(Component& component);
  void MarkBeingDestroyed();
  template <typename T>
  static void CollectInChildren(const GameObject& object, bool includeInactive,
                                std::vector<T*>& found) {
    if (!includeInactive && !object.activeInHierarchy()) return;
    for (T* c : object.GetComponents<T>()) found.push_back(c);
    for (const Transform* child : object._transform.children())
      CollectInChildren<T>(child->gameObject(), includeInactive, found);
  }
  void Activate();
  void Deactivate();

  Application* _app;  // whose component index lists this object's components
  Scene* _scene;
  Transform _transform;
  std::vector<std::unique_ptr<Component>> _components;
  unsigned long long _creationIndex;
  bool _activeSelf = true;
  // activeInHierarchy, remembered until ForgetActiveInHierarchy. Where it is not known, it is not
  // known below either, so forgetting stops there.
  mutable bool _activeKnown = false;
  mutable bool _activeInHierarchy = false;
  bool _awake = false;
  bool _beingDestroyed = false;
};

template <typename T>
T* Component::GetComponent() const {
  return _gameObject->GetComponent<T>();
}

}  // namespace engine
