// Copies an object subtree through the type registry: registered fields are copied, references
// that point into the copied subtree are remapped to the copy, everything else is left at the
// component's defaults (as a fresh component would have it).
#include "engine/meta/Instantiate.h"

#include <optional>
#include <stdexcept>
#include <unordered_map>

#include "engine/core/World.h"
#include "engine/meta/Registry.h"

namespace engine {
namespace {

void* MostDerived(Object& object) {
  // Casting to void* gives the start of the complete object, which can differ from the Object
  // address when a class has several bases.
  return dynamic_cast<void*>(&object);
}

std::unique_ptr<Component> CopyComponent(const meta::TypeInfo& type, Component& original) {
  std::unique_ptr<Component> made = type.CreateComponent();
  if (!made) throw std::logic_error("cannot create a component of type " + type.name());
  // References copied here still name the original's objects until RemapReferences runs.
  type.CopyFields(MostDerived(*made), MostDerived(original));
  made->SetEnabled(original.enabled());
  return made;
}

// Works in two passes: CopyTree makes the objects and notes each original with its copy, then
// RemapReferences turns the references. A single pass would miss references to objects that come
// later in the tree.
struct Copier {
  std::unordered_map<Object*, Object*> copies;
  std::vector<std::pair<const meta::TypeInfo*, Component*>> components;

  GameObject& CopyTree(const GameObject& original, Scene& scene, Transform* parent) {
    // The copy stays dormant while it is filled, and Wake is called only after the references are
    // remapped.
    GameObject& copy = scene.CreateDormant(original.name, parent);
    copy.tag = original.tag;
    copy.SetActive(original.activeSelf());
    const Transform& from = original.transform();
    Transform& to = copy.transform();
    to.SetLocalPosition(from.localPosition());
    to.SetLocalRotation(from.localRotation());
    to.SetLocalScale(from.localScale());
    // The const_cast only makes the pointer fit the key type; the original is not changed through
    // it.
    copies[const_cast<GameObject*>(&original)] = &copy;
    for (const auto& component : original.components()) {
      if (component->IsBeingDestroyed()) continue;
      const meta::TypeInfo* type = meta::TypeOf(*component);
      if (!type || !type->IsComponent())
        throw std::logic_error("cannot copy a component of an unregistered type: " +
                               std::string(typeid(*component).name()));
      Component& added = copy.AddComponent(CopyComponent(*type, *component));
      copies[component.get()] = &added;
      components.push_back({type, &added});
    }
    for (const Transform* child : from.children()) CopyTree(child->gameObject(), scene, &to);
    return copy;
  }

  void RemapReferences() {
    const meta::RefRemap remap = [&](Object* target) -> Object* {
      auto it = copies.find(target);
      // Targets outside the subtree are kept. If a turret refers to its own barrel and to the
      // player, its copy refers to the new barrel and the same player.
      return it == copies.end() ? target : it->second;
    };
    for (auto [type, component] : components) type->RemapFields(MostDerived(*component), remap);
  }
};

GameObject& Copy(const GameObject& original, Transform* parent, std::optional<Vec3> position) {
  Scene& scene = parent ? parent->gameObject().scene() : Application::Current().scenes().active();
  GameObject& root = meta::CopyDormant(original, scene, parent);
  // Done before Wake so that the creation steps already see the requested position.
  if (position) root.transform().SetPosition(*position);
  root.Wake();
  return root;
}

}  // namespace

// Returns the copy still dormant, so the caller can adjust it first and must call Wake itself to
// start it.
GameObject& meta::CopyDormant(const GameObject& original, Scene& scene, Transform* parent) {
  Copier copier;
  GameObject& root = copier.CopyTree(original, scene, parent);
  copier.RemapReferences();
  return root;
}

GameObject& Instantiate(const GameObject& original, Transform* parent) {
  return Copy(original, parent, std::nullopt);
}

GameObject& Instantiate(const GameObject& original, Vec3 position, Transform* parent) {
  return Copy(original, parent, position);
}

}  // namespace engine
