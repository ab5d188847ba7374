// All registered types, by name and by C++ type, and the enumerations' value names.
#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/meta/TypeInfo.h"

namespace engine::meta {

// A data file that does not fit the types it fills; the message names the file and the field.
class LoadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct EnumInfo {
  std::string name;
  std::vector<std::pair<std::string, long long>> values;
};

class Registry {
 public:
  static Registry& Get();

  TypeInfo& Add(std::string name, std::type_index type);
  const TypeInfo* Find(std::string_view name) const;
  const TypeInfo* Find(std::type_index type) const;
  const TypeInfo* Find(const std::type_info& type) const;
  std::vector<const TypeInfo*> All() const;

  void AddEnum(std::type_index type, EnumInfo info);
  const EnumInfo* FindEnum(std::type_index type) const;

  // Attaches attributes to a field of a type registered elsewhere (a library's type that another
  // library stores), now or when that type registers, whichever comes later.
  void AddFieldAttributes(std::type_index type, std::string field, Attributes attributes);
  // Called once a type's description is complete.
  void ApplyPendingAttributes(TypeInfo& info);

 private:
  std::vector<std::unique_ptr<TypeInfo>> _types;
  std::map<std::string, TypeInfo*, std::less<>> _byName;
  std::map<std::type_index, TypeInfo*> _byType;
  // type_info objects are unique in one executable, so their address finds a type without the
  // name comparisons of type_index ordering (the copy path of Instantiate asks for every component).
  mutable std::unordered_map<const std::type_info*, TypeInfo*> _byTypeInfo;
  std::map<std::type_index, EnumInfo> _enums;
  std::map<std::type_index, std::vector<std::pair<std::string, Attributes>>> _pendingAttributes;
};

template <typename T>
const TypeInfo* TypeOf() {
  return Registry::Get().Find(typeid(T));
}
// The registered type of a live object (its most derived type).
const TypeInfo* TypeOf(const Object& object);

}  // namespace engine::meta
