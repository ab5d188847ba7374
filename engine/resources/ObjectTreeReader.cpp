/*
 * Turns the JSON description of an object tree into dormant objects, then fills in their
 * components. ReadObject builds each object or template copy at once, records ids in _ids and puts
 * component fields aside in _pending; Finish reads those fields and runs the load checks. The
 * split matters because a field may name an id that appears later in the file, so every ReadObject
 * call must come before Finish. When either step throws, the caller removes the partial trees with
 * DestroyBuilt, which works from _roots.
 */
#include "engine/resources/ObjectTreeReader.h"

#include <algorithm>
#include <initializer_list>

#include "engine/core/internal/ApplicationAccess.h"
#include "engine/meta/Codec.h"
#include "engine/meta/Instantiate.h"
#include "engine/resources/LoadChecks.h"
#include "engine/resources/ObjectTemplate.h"

namespace engine::resources {
namespace {

using nlohmann::json;

// "Hero/Gun": the object's names from the root of its file.
std::string ObjectPath(const GameObject& object) {
  std::string path = object.name;
  for (const Transform* t = object.transform().parent(); t; t = t->parent())
    path = t->gameObject().name + "/" + path;
  return path;
}

std::string Where(const GameObject& object) {
  return "object \"" + ObjectPath(object) + "\"";
}

// Refuses a key outside the list, so a misspelt "positon" fails the load instead of being ignored.
void CheckKeys(const json& description, std::initializer_list<std::string_view> allowed,
               const std::string& where) {
  for (const auto& [key, value] : description.items())
    if (std::find(allowed.begin(), allowed.end(), key) == allowed.end())
      throw meta::LoadError(where + ": unknown key '" + key + "'");
}

// Null means the key is absent; a key whose value is JSON null still gives a pointer. The pointer
// refers into `description` and must not outlive it.
const json* Member(const json& description, const char* key) {
  auto it = description.find(key);
  return it == description.end() ? nullptr : &*it;
}

// Leaves `out` untouched when the key is absent, so callers put the current or default value in it
// first. A codec error is rethrown with the object and key in front.
template <typename T>
void ReadKey(const json& description, const char* key, T& out, meta::LoadContext& context,
             const std::string& where) {
  const json* value = Member(description, key);
  if (!value) return;
  try {
    meta::Codec<T>::Read(out, *value, context);
  } catch (const meta::LoadError& e) {
    throw meta::LoadError(where + ": key '" + key + "': " + e.what());
  }
}

const json& ArrayOf(const json& description, const char* key, const std::string& where) {
  // Static because a reference is returned; an absent key then reads as an empty list.
  static const json kNone = json::array();
  const json* value = Member(description, key);
  if (!value) return kNone;
  if (!value->is_array()) throw meta::LoadError(where + ": key '" + key + "': expected an array");
  return *value;
}

const meta::TypeInfo& ComponentType(const json& name, const std::string& where) {
  if (!name.is_string()) throw meta::LoadError(where + ": key 'type': expected a type name");
  const meta::TypeInfo* type = meta::Registry::Get().Find(name.get<std::string>());
  if (!type || !type->IsComponent())
    throw meta::LoadError(where + ": unknown component type '" + name.get<std::string>() + "'");
  return *type;
}

// IsA also accepts a component derived from `type`, and the first match in component order wins.
Component* FirstComponentOf(const GameObject& object, const meta::TypeInfo& type) {
  for (const auto& component : object.components())
    if (const meta::TypeInfo* actual = meta::TypeOf(*component); actual && actual->IsA(type))
      return component.get();
  return nullptr;
}

}  // namespace

GameObject& ObjectTreeReader::ReadObject(const json& description, Transform* parent) {
  if (!description.is_object()) throw meta::LoadError("expected an object description");
  return description.contains("template") ? ReadInstance(description, parent)
                                          : ReadPlainObject(description, parent);
}

GameObject& ObjectTreeReader::ReadPlainObject(const json& description, Transform* parent) {
  const json* name = Member(description, "name");
  if (!name || !name->is_string())
    throw meta::LoadError("object without a \"name\"" +
                          (parent ? " under " + Where(parent->gameObject()) : std::string()));
  GameObject& object = _scene.CreateDormant(name->get<std::string>(), parent);
  // Recorded before anything below can throw, so DestroyBuilt can remove a half-read tree. Only
  // top objects are listed; the rest hang below them.
  if (!parent) _roots.push_back(&object);
  const std::string where = Where(object);
  CheckKeys(
      description,
      {"id", "name", "tag", "active", "position", "rotation", "scale", "components", "children"},
      where);
  ReadHeader(object, description);
  for (const json& component : ArrayOf(description, "components", where))
    ReadComponent(object, component);
  for (const json& child : ArrayOf(description, "children", where))
    ReadObject(child, &object.transform());
  return object;
}

GameObject& ObjectTreeReader::ReadInstance(const json& description, Transform* parent) {
  const json& path = description["template"];
  std::string where = "instance of " + path.dump();
  CheckKeys(
      description,
      {"template", "id", "name", "tag", "active", "position", "rotation", "scale", "overrides"},
      where);
  std::shared_ptr<ObjectTemplate> templ;
  try {
    // Loads through the cache, so instances of one template share a single parsed tree, and a
    // template that contains itself is caught there as a cycle.
    templ = std::static_pointer_cast<ObjectTemplate>(LoadAsset(path, typeid(ObjectTemplate)));
  } catch (const meta::LoadError& e) {
    throw meta::LoadError(where + ": " + e.what());
  }
  if (!templ) throw meta::LoadError(where + ": key 'template': expected a resource path");
  GameObject& copy = meta::CopyDormant(templ->root(), _scene, parent);
  if (!parent) _roots.push_back(&copy);
  // The name comes first so that errors from ReadHeader already show the instance's own name.
  ReadKey(description, "name", copy.name, *this, where);
  ReadHeader(copy, description);
  // The copy's components were not made by ReadComponent, so they are added here; the load checks
  // then see them with this file's overrides applied.
  for (Component* component : copy.GetComponentsInChildren<Component>(true))
    _built.push_back(component);
  for (const json& change : ArrayOf(description, "overrides", Where(copy)))
    ReadOverride(copy, change);
  return copy;
}

// Each value starts as the object's current one and is written back after ReadKey. A key left out
// therefore keeps what is there: the creation default on a plain object, the template's value on
// an instance. With only "rotation" given, an instance keeps the template's position and scale.
void ObjectTreeReader::ReadHeader(GameObject& object, const json& description) {
  const std::string where = Where(object);
  AddId(description, object, where);
  ReadKey(description, "tag", object.tag, *this, where);
  bool active = object.activeSelf();
  ReadKey(description, "active", active, *this, where);
  object.SetActive(active);
  Transform& transform = object.transform();
  Vec3 position = transform.localPosition();
  ReadKey(description, "position", position, *this, where);
  transform.SetLocalPosition(position);
  float rotation = transform.localRotation();
  ReadKey(description, "rotation", rotation, *this, where);
  transform.SetLocalRotation(rotation);
  Vec3 scale = transform.localScale();
  ReadKey(description, "scale", scale, *this, where);
  transform.SetLocalScale(scale);
}

void ObjectTreeReader::ReadComponent(GameObject& object, const json& description) {
  std::string where = Where(object);
  if (!description.is_object())
    throw meta::LoadError(where + ": a component is an object with a \"type\"");
  const meta::TypeInfo& type = ComponentType(description.value("type", json()), where);
  where += " component " + type.name();
  CheckKeys(description, {"type", "id", "enabled", "fields"}, where);
  std::unique_ptr<Component> made = type.CreateComponent();
  if (!made) throw meta::LoadError(where + ": this component type cannot be created");
  Component& component = object.AddComponent(std::move(made));
  bool enabled = true;
  ReadKey(description, "enabled", enabled, *this, where);
  component.SetEnabled(enabled);
  AddId(description, component, where);
  // Fields wait for Finish, since the ids they refer to may not be known yet. Only a pointer into
  // the description is kept, so the document has to stay alive and unchanged until then.
  if (const json* fields = Member(description, "fields"))
    _pending.push_back({&component, &type, fields});
  _built.push_back(&component);
}

void ObjectTreeReader::ReadOverride(GameObject& root, const json& description) {
  std::string where = Where(root);
  if (!description.is_object())
    throw meta::LoadError(where + ": an override is an object with a \"type\"");
  CheckKeys(description, {"path", "active", "type", "fields"}, where + " override");
  GameObject* target = &root;
  // Without a path, or with null, the override applies to the instance's root; otherwise the path
  // is followed down from that root.
  if (const json* path = Member(description, "path"); path && !path->is_null()) {
    if (!path->is_string()) throw meta::LoadError(where + ": override 'path': expected a text");
    Transform* found = root.transform().Find(path->get<std::string>());
    if (!found)
      throw meta::LoadError(where + ": override path \"" + path->get<std::string>() +
                            "\" names no child");
    target = &found->gameObject();
    where = Where(*target);
  }
  if (Member(description, "active")) {
    bool active = target->activeSelf();
    ReadKey(description, "active", active, *this, where);
    target->SetActive(active);
    // An override such as {"path": "Gun", "active": false} ends here and needs no component type.
    if (!Member(description, "type")) return;
  }
  const meta::TypeInfo& type = ComponentType(description.value("type", json()), where);
  Component* component = FirstComponentOf(*target, type);
  if (!component)
    throw meta::LoadError(where + ": has no component " + type.name() + " to override");
  // The named type may be a base of the component found, so the component's actual type is stored;
  // its own fields can then be overridden too.
  if (const json* fields = Member(description, "fields"))
    _pending.push_back({component, meta::TypeOf(*component), fields});
}

void ObjectTreeReader::AddId(const json& description, Object& named, const std::string& where) {
  const json* id = Member(description, "id");
  if (!id) return;
  if (!id->is_string()) throw meta::LoadError(where + ": key 'id': expected a text");
  // Objects and components share one id map, and emplace leaves the first entry in place when the
  // id is taken.
  if (!_ids.emplace(id->get<std::string>(), &named).second)
    throw meta::LoadError(where + ": id \"" + id->get<std::string>() + "\" is used twice");
}

void ObjectTreeReader::Finish() {
  for (const PendingFields& pending : _pending) {
    try {
      // The dynamic_cast to void* gives the start of the complete object, the address that belongs
      // with the component's actual type.
      meta::ReadRecord(*pending.type, dynamic_cast<void*>(pending.component), *pending.fields,
                       *this);
    } catch (const meta::LoadError& e) {
      throw meta::LoadError(Where(pending.component->gameObject()) + " component " +
                            pending.type->name() + ": " + e.what());
    }
  }
  // Checks wait until all fields are read, because a check may look at other components of the
  // tree.
  for (Component* component : _built) {
    try {
      RunLoadChecks(*component);
    } catch (const meta::LoadError& e) {
      const meta::TypeInfo* type = meta::TypeOf(*component);
      throw meta::LoadError(Where(component->gameObject()) + " component " +
                            (type ? type->name() : std::string("?")) + ": " + e.what());
    }
  }
}

// The other lists still point at the destroyed objects, so the reader must not be used after this.
void ObjectTreeReader::DestroyBuilt() {
  Application& app = Application::Current();
  for (GameObject* root : _roots) internal::ApplicationAccess::DestroyImmediate(app, *root);
  _roots.clear();
}

Object* ObjectTreeReader::ResolveReference(const json& value, const std::type_info& wanted) {
  if (value.is_null()) return nullptr;
  if (!value.is_string()) throw meta::LoadError("expected the id of an object or component");
  // "hero/Vorn/View": the object at that path of children under the one with the id "hero", so
  // a file can point inside a template instance.
  const std::string& text = value.get<std::string>();
  // For "hero/Vorn/View" the slash is at 4: the id is "hero" and the child path "Vorn/View".
  // Without a slash, npos makes substr take the whole text.
  const size_t slash = text.find('/');
  auto it = _ids.find(std::string_view(text).substr(0, slash));
  if (it == _ids.end()) throw meta::LoadError("dangling reference \"" + text + "\"");
  Object* target = it->second;
  if (slash != std::string::npos) {
    // AddId stores only objects and components, so what is not a component can be cast to
    // GameObject. A path after a component's id starts at that component's object.
    auto* component = dynamic_cast<Component*>(target);
    GameObject& named = component ? component->gameObject() : *static_cast<GameObject*>(target);
    Transform* child = named.transform().Find(std::string_view(text).substr(slash + 1));
    if (!child) throw meta::LoadError("reference \"" + text + "\" names no child");
    target = &child->gameObject();
  }
  if (wanted == typeid(GameObject)) {
    if (auto* component = dynamic_cast<Component*>(target)) return &component->gameObject();
    return target;
  }
  // An object's id stands for its first component of the wanted type.
  auto* object = dynamic_cast<GameObject*>(target);
  const meta::TypeInfo* type = meta::Registry::Get().Find(std::type_index(wanted));
  // A target that is already a component goes back as it is; so does an object when the wanted
  // type is not registered.
  if (!object || !type) return target;
  if (Component* component = FirstComponentOf(*object, *type)) return component;
  throw meta::LoadError("object \"" + value.get<std::string>() + "\" has no component " +
                        type->name());
}

}  // namespace engine::resources
