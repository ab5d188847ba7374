/*
 * Drives the lifecycle of an object's components from its active state and that of its ancestors.
 * Nothing runs until Wake has marked the subtree awake; from then on SetActive compares the state
 * before and after a change and sends Activate or Deactivate down the tree. The hooks may change
 * the very objects being walked, so the flags _created, _live and _beingDestroyed are checked
 * again at each step.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/HierarchyVersion.h"
#include "engine/core/Scene.h"
#include "engine/core/internal/ApplicationAccess.h"
#include "engine/core/internal/SceneManagerAccess.h"
#include "engine/meta/Type.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string objectName)
    : name(std::move(objectName)),
      _app(&Application::Current()),
      _scene(&scene),
      _transform(*this),
      _creationIndex(internal::ApplicationAccess::NextCreationIndex(*_app)) {}

GameObject::~GameObject() {
  // Leaves the index while the components still exist; _components frees them only after this
  // body.
  for (const auto& c : _components) _app->components().Remove(*c);
  // Children are owned by the scene; only the links go here.
  _transform.Detach();
  HierarchyVersion::Changed();
  // Surviving children become roots, so their world transform and remembered active state, both
  // worked out through this parent, are dropped.
  for (Transform* child : _transform._children) {
    child->_parent = nullptr;
    child->MarkWorldChanged();
    child->gameObject().ForgetActiveInHierarchy();
  }
}

bool GameObject::activeInHierarchy() const {
  if (!_activeKnown) {
    const Transform* parent = _transform.parent();
    // An object switched off itself answers false without asking its parent; otherwise the answer
    // is worked out up the chain and remembered at each step.
    _activeInHierarchy = _activeSelf && (!parent || parent->gameObject().activeInHierarchy());
    _activeKnown = true;
  }
  return _activeInHierarchy;
}

void GameObject::ForgetActiveInHierarchy() {
  // Stopping here misses nothing stale: an answer remembered below an unknown one rests on a
  // switched-off object in between, whatever its ancestors do.
  if (!_activeKnown) return;
  _activeKnown = false;
  for (Transform* child : _transform.children()) child->gameObject().ForgetActiveInHierarchy();
}

void GameObject::SetActive(bool value) {
  if (value == _activeSelf) return;
  // Read before the flag changes, as the old state can't be had afterwards. Under an inactive
  // parent it is false both before and after, so no hook runs.
  const bool wasActive = activeInHierarchy();
  _activeSelf = value;
  ForgetActiveInHierarchy();
  OnHierarchyActiveChanged(wasActive);
}

void GameObject::MarkPersistent() {
  if (_transform.parent()) _transform.SetParent(nullptr);
  internal::SceneManagerAccess::MoveToPersistent(Application::Current().scenes(), *this);
}

Component& GameObject::AddComponent(std::unique_ptr<Component> component) {
  Component& added = *component;
  added._gameObject = this;
  _components.push_back(std::move(component));
  internal::ApplicationAccess::RegisterComponent(*_app, added);
  if (_awake && activeInHierarchy()) {
    // Set before the hook, so a SetEnabled call inside OnCreate is acted on. If OnCreate disables
    // and re-enables the component, it is already live afterwards and the check below avoids a
    // second OnEnable.
    added._created = true;
    added.OnCreate();
    if (added._enabled && !added._live && !added._beingDestroyed) {
      added.SetLive(true);
      internal::ApplicationAccess::QueueStart(Application::Current(), added);
      added.OnEnable();
    }
  }
  return added;
}

// Hands ownership to the caller, with the component already out of the index; nullptr if this
// object does not hold it.
std::unique_ptr<Component> GameObject::TakeComponent(Component& component) {
  for (auto it = _components.begin(); it != _components.end(); ++it) {
    if (it->get() == &component) {
      _app->components().Remove(component);
      std::unique_ptr<Component> taken = std::move(*it);
      _components.erase(it);
      return taken;
    }
  }
  return nullptr;
}

void GameObject::Wake() {
  if (_awake) return;
  // The whole subtree is marked before any hook runs, so a creation step that activates a
  // descendant or adds a component to it takes effect at once.
  auto markAwake = [](auto&& self, GameObject& object) -> void {
    object._awake = true;
    for (Transform* child : object._transform.children()) self(self, child->gameObject());
  };
  markAwake(markAwake, *this);
  if (activeInHierarchy()) Activate();
}

void GameObject::OnHierarchyActiveChanged(bool wasActiveInHierarchy) {
  if (!_awake) return;
  const bool now = activeInHierarchy();
  if (now && !wasActiveInHierarchy) Activate();
  if (!now && wasActiveInHierarchy) Deactivate();
}

void GameObject::Activate() {
  Application& app = Application::Current();
  // Index loop: a creation step may add components to this object.
  for (size_t i = 0; i < _components.size(); ++i) {
    Component& c = *_components[i];
    if (c._beingDestroyed) continue;
    if (!c._created) {
      c._created = true;
      c.OnCreate();
    }
    // Asked again for each component, since an earlier hook may have deactivated the object.
    if (c._enabled && !c._live && activeInHierarchy()) {
      c.SetLive(true);
      internal::ApplicationAccess::QueueStart(app, c);
      c.OnEnable();
    }
  }
  // A copy, because hooks may add or reparent children during the walk. A child already activated
  // by a hook is visited again without harm: _created and _live skip what has run.
  const std::vector<Transform*> children = _transform.children();
  for (Transform* child : children) {
    GameObject& object = child->gameObject();
    if (object._activeSelf && activeInHierarchy()) object.Activate();
  }
}

void GameObject::Deactivate() {
  for (size_t i = 0; i < _components.size(); ++i) {
    Component& c = *_components[i];
    // Components that never went live, such as disabled ones, get no OnDisable.
    if (!c._live) continue;
    c.SetLive(false);
    c.StopAllRoutines();
    c.OnDisable();
  }
  const std::vector<Transform*> children = _transform.children();
  for (Transform* child : children) child->gameObject().Deactivate();
}

void GameObject::MarkBeingDestroyed() {
  HierarchyVersion::Changed();
  _beingDestroyed = true;
  for (auto& c : _components) c->_beingDestroyed = true;
  for (Transform* child : _transform.children()) child->gameObject().MarkBeingDestroyed();
}

}  // namespace engine

// Scene events may show or hide an object, as a menu button opens a panel.
VORN_TYPE(engine::GameObject) {
  t.Method("SetActive", &engine::GameObject::SetActive);
}
