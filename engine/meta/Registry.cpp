/*
 * Owns the process-wide table of type descriptions and answers lookups from it. Add creates a
 * description and indexes the same object by name and by C++ type; lookups then hand out raw
 * pointers to it. Field attributes pass through a waiting list, so they can be given before or
 * after the type they belong to is registered.
 */
#include "engine/meta/Registry.h"

#include "engine/core/Object.h"
#include "engine/meta/Type.h"

namespace engine::meta {

// Built on first call, so static initializers in different source files can register in any order.
Registry& Registry::Get() {
  static Registry registry;
  return registry;
}

TypeInfo& Registry::Add(std::string name, std::type_index type) {
  if (_byName.contains(name)) throw std::logic_error("type registered twice: " + name);
  // Held by pointer so that a growing vector leaves each description at its address; both maps and
  // the base caches keep that address.
  _types.push_back(std::make_unique<TypeInfo>(name, type));
  TypeInfo& info = *_types.back();
  _byName.emplace(std::move(name), &info);
  _byType.emplace(type, &info);
  return info;
}

const TypeInfo* Registry::Find(std::string_view name) const {
  auto it = _byName.find(name);
  return it == _byName.end() ? nullptr : it->second;
}

const TypeInfo* Registry::Find(std::type_index type) const {
  auto it = _byType.find(type);
  return it == _byType.end() ? nullptr : it->second;
}

std::vector<const TypeInfo*> Registry::All() const {
  std::vector<const TypeInfo*> all;
  for (const auto& type : _types) all.push_back(type.get());
  return all;
}

void Registry::AddEnum(std::type_index type, EnumInfo info) { _enums[type] = std::move(info); }

const EnumInfo* Registry::FindEnum(std::type_index type) const {
  auto it = _enums.find(type);
  return it == _enums.end() ? nullptr : &it->second;
}

const TypeInfo* Registry::Find(const std::type_info& type) const {
  if (auto it = _byTypeInfo.find(&type); it != _byTypeInfo.end()) return it->second;
  auto it = _byType.find(std::type_index(type));
  if (it == _byType.end()) return nullptr;  // not cached: it may register later
  _byTypeInfo.emplace(&type, it->second);
  return it->second;
}

void Registry::AddFieldAttributes(std::type_index type, std::string field, Attributes attributes) {
  // Queued even when the type is ready, so both cases share one path; a type without a description
  // yet is served at the end of RegisterType.
  _pendingAttributes[type].emplace_back(std::move(field), std::move(attributes));
  if (auto it = _byType.find(type); it != _byType.end() && it->second->desc())
    ApplyPendingAttributes(*it->second);
}

void Registry::ApplyPendingAttributes(TypeInfo& info) {
  auto pending = _pendingAttributes.find(info.type());
  if (pending == _pendingAttributes.end()) return;
  for (auto& [field, attributes] : pending->second)
    if (!info.AddFieldAttributes(field, attributes))
      throw std::logic_error("no field " + field + " in " + info.name() + " to mark");
  _pendingAttributes.erase(pending);
}

const TypeInfo* TypeOf(const Object& object) { return Registry::Get().Find(typeid(object)); }

// "game::Hero" has its last "::" at 4, so the name starts at 6: "Hero".
std::string UnqualifiedName(std::string_view qualified) {
  const size_t colon = qualified.rfind("::");
  return std::string(colon == std::string_view::npos ? qualified : qualified.substr(colon + 2));
}

}  // namespace engine::meta
