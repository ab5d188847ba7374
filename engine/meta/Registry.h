// All registered types, by name and by C++ type, and the enumerations' value names.
#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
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
  std::vector<const TypeInfo*> All() const;

  void AddEnum(std::type_index type, EnumInfo info);
  const EnumInfo* FindEnum(std::type_index type) const;

 private:
  std::vector<std::unique_ptr<TypeInfo>> _types;
  std::map<std::string, TypeInfo*, std::less<>> _byName;
  std::map<std::type_index, TypeInfo*> _byType;
  std::map<std::type_index, EnumInfo> _enums;
};

template <typename T>
const TypeInfo* TypeOf() {
  return Registry::Get().Find(std::type_index(typeid(T)));
}
// The registered type of a live object (its most derived type).
const TypeInfo* TypeOf(const Object& object);

}  // namespace engine::meta
