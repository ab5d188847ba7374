/*
 * Walks a type and its chain of bases to visit, copy, remap and find members on untyped objects.
 * Each step up converts the object pointer with toBase before handing it on, because a closure
 * expects the exact type that declared it. Whole-object operations go from the root base down,
 * while lookups by name start at the type itself and go up.
 */
#include "engine/meta/TypeInfo.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/meta/Registry.h"
#include "engine/meta/TypeDesc.h"

namespace engine::meta {

bool FieldInfo::HasMarker(std::string_view marker) const {
  return std::find(markers.begin(), markers.end(), marker) != markers.end();
}

const TypeInfo* TypeInfo::base() const {
  // A failed lookup leaves the cache null, so the next call asks again; this lets a base register
  // later than its derived types.
  if (_baseCache || _baseType == std::type_index(typeid(void))) return _baseCache;
  _baseCache = Registry::Get().Find(_baseType);
  return _baseCache;
}

bool TypeInfo::IsA(const TypeInfo& other) const {
  for (const TypeInfo* t = this; t; t = t->base())
    if (t == &other) return true;
  return false;
}

FieldInfo& TypeInfo::AddField(FieldInfo field) {
  // The size before the push is the new field's index. Registering a field, a property and a field
  // gives {false, 0}, {true, 0}, {false, 1}, which DeclaredMembers replays in order.
  _memberOrder.emplace_back(false, _fields.size());
  _fields.push_back(std::move(field));
  return _fields.back();
}

void TypeInfo::AddProperty(PropertyInfo property) {
  _memberOrder.emplace_back(true, _properties.size());
  _properties.push_back(std::move(property));
}

void TypeInfo::AddAttributes(const Attributes& attributes) {
  _attributes.insert(_attributes.end(), attributes.begin(), attributes.end());
}

std::vector<MemberInfo> TypeInfo::DeclaredMembers() const {
  std::vector<MemberInfo> members;
  members.reserve(_memberOrder.size());
  for (const auto& [isProperty, index] : _memberOrder) {
    // The entries point into this type's vectors, so adding members later can leave them dangling.
    if (isProperty) members.push_back({this, nullptr, &_properties[index]});
    else members.push_back({this, &_fields[index], nullptr});
  }
  return members;
}

bool TypeInfo::AddFieldAttributes(std::string_view field, const Attributes& attributes) {
  for (FieldInfo& info : _fields) {
    if (info.name != field) continue;
    // Appends, so attributes given at registration stay in front and FindAttribute meets them
    // first.
    info.attributes.insert(info.attributes.end(), attributes.begin(), attributes.end());
    return true;
  }
  return false;
}

bool TypeInfo::IsAbstract() const { return _desc && _desc->isAbstract; }

void TypeInfo::ForEachField(void* object,
                            const std::function<void(const FieldInfo&, void*)>& fn) const {
  if (const TypeInfo* b = base(); b && toBase) b->ForEachField(toBase(object), fn);
  for (const FieldInfo& field : _fields) fn(field, object);
}

void TypeInfo::ForEachField(const void* object,
                            const std::function<void(const FieldInfo&, const void*)>& fn) const {
  // The cast lets both overloads share one walk; the wrapper passes the object on as const again.
  ForEachField(const_cast<void*>(object),
               [&](const FieldInfo& field, void* declaring) { fn(field, declaring); });
}

void TypeInfo::CopyFields(void* dst, const void* src) const {
  if (const TypeInfo* b = base(); b && toBase)
    b->CopyFields(toBase(dst), toBase(const_cast<void*>(src)));
  for (const FieldInfo& field : _fields) field.copy(dst, src);
}

void TypeInfo::RemapFields(void* object, const RefRemap& remap) const {
  if (const TypeInfo* b = base(); b && toBase) b->RemapFields(toBase(object), remap);
  for (const FieldInfo& field : _fields)
    if (field.remap) field.remap(object, remap);
}

std::vector<const FieldInfo*> TypeInfo::AllFields() const {
  std::vector<const FieldInfo*> all;
  if (const TypeInfo* b = base()) all = b->AllFields();
  for (const FieldInfo& field : _fields) all.push_back(&field);
  return all;
}

std::pair<const FieldInfo*, void*> TypeInfo::BindField(void* object, std::string_view name) const {
  // The type's own fields are tried first, so a field hides one of the same name in a base.
  for (const FieldInfo& field : _fields)
    if (field.name == name) return {&field, object};
  if (const TypeInfo* b = base(); b && toBase) return b->BindField(toBase(object), name);
  return {nullptr, nullptr};
}

std::pair<const MethodInfo*, void*> TypeInfo::BindMethod(void* object,
                                                         std::string_view name) const {
  // The first registered match wins, so overloads sharing a name are not told apart by their
  // parameters.
  for (const MethodInfo& method : _methods)
    if (method.name == name) return {&method, object};
  if (const TypeInfo* b = base(); b && toBase) return b->BindMethod(toBase(object), name);
  return {nullptr, nullptr};
}

bool TypeInfo::HasMethod(std::string_view name) const {
  for (const TypeInfo* t = this; t; t = t->base())
    for (const MethodInfo& method : t->_methods)
      if (method.name == name) return true;
  return false;
}

// Null for types that are not components and for components that cannot be default-constructed.
std::unique_ptr<Component> TypeInfo::CreateComponent() const {
  return _createComponent ? _createComponent() : nullptr;
}

std::shared_ptr<void> TypeInfo::Create() const { return _create ? _create() : nullptr; }

}  // namespace engine::meta
