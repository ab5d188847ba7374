/*
 * Turns type descriptions into names, new values and base-class pointers. Naming draws on the
 * registry for enums and non-generic records and otherwise on the stored name, and generic or
 * array names are built by recursion over the arguments or element. Create and Upcast work on
 * type-erased Values, with Upcast following the base links of the registered TypeInfo.
 */
#include "engine/meta/TypeDesc.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/meta/Describe.h"
#include "engine/meta/Registry.h"

namespace engine::meta {

namespace describe_detail {

const char* BasicName(TypeKind kind) {
  switch (kind) {
    case TypeKind::Boolean: return "Boolean";
    case TypeKind::Char: return "Char";
    case TypeKind::SByte: return "SByte";
    case TypeKind::Byte: return "Byte";
    case TypeKind::Int16: return "Int16";
    case TypeKind::UInt16: return "UInt16";
    case TypeKind::Int32: return "Int32";
    case TypeKind::UInt32: return "UInt32";
    case TypeKind::Int64: return "Int64";
    case TypeKind::UInt64: return "UInt64";
    case TypeKind::Single: return "Single";
    case TypeKind::Double: return "Double";
    default: return "";
  }
}

std::string Demangled(const char* mangled) {
  int status = 0;
  // The returned buffer is malloc'ed, hence std::free below; on failure it is null and the mangled
  // name is returned instead.
  char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  std::string name = status == 0 && demangled ? demangled : mangled;
  std::free(demangled);
  return name;
}

std::string ShortTypeName(const std::type_info& type) {
  std::string name = Demangled(type.name());
  // Template arguments go first, so that a "::" inside them is not taken for the last qualifier:
  // "a::Wrap<b::Item>" becomes "a::Wrap", then "Wrap".
  name = name.substr(0, name.find('<'));
  const auto colon = name.rfind("::");
  return colon == std::string::npos ? name : name.substr(colon + 2);
}

}  // namespace describe_detail

const std::string& TypeDesc::ShortName() const {
  if (kind == TypeKind::Record && genericArguments.empty()) {
    if (const TypeInfo* info = Record()) return info->name();
  } else if (kind == TypeKind::Enum) {
    if (const EnumInfo* info = Registry::Get().FindEnum(type)) return info->name;
  }
  return name;
}

std::string TypeDesc::FriendlyName() const {
  if (kind == TypeKind::Array)
    return "Array" + std::to_string(arrayRank) + "Of" + element->declared->FriendlyName();
  const std::string& shortName = ShortName();
  if (genericArguments.empty()) return shortName;
  std::string friendly = shortName + "Of";
  // Arguments are joined without a separator: a map from String to a list of Int32 ends in
  // "OfStringListOfInt32".
  for (const TypeDesc* argument : genericArguments) friendly += argument->FriendlyName();
  return friendly;
}

std::string TypeDesc::CppName() const { return describe_detail::Demangled(type.name()); }

const TypeInfo* TypeDesc::Record() const {
  return kind == TypeKind::Record ? Registry::Get().Find(type) : nullptr;
}

Value TypeDesc::Create() const {
  if (!create) return {};
  std::shared_ptr<void> object = create();
  // The Value shares ownership of the new object but only points at this description, which must
  // outlive it.
  return {object.get(), object, this};
}

void* Upcast(const Value& value, std::type_index target) {
  if (!value) return nullptr;
  if (value.type->type == target) return value.ptr;
  void* pointer = value.ptr;
  for (const TypeInfo* info = value.type->Record(); info && info->base(); info = info->base()) {
    // Each step may shift the address, so the pointer is converted one base at a time. Non-records
    // have no TypeInfo and skip the loop.
    pointer = info->toBase(pointer);
    if (info->base()->type() == target) return pointer;
  }
  return nullptr;
}

const TypeDesc* FindDesc(std::type_index type) {
  const TypeInfo* info = Registry::Get().Find(type);
  return info ? info->desc() : nullptr;
}

}  // namespace engine::meta
