#include "common/serialization/TypeWrapper.h"

#include "common/serialization/BasicTypeWrapper.h"
#include "common/serialization/CollectionTypeWrapper.h"
#include "common/serialization/ComplexTypeWrapper.h"
#include "common/serialization/DictionaryTypeWrapper.h"
#include "common/serialization/SerializeAttribute.h"
#include "common/serialization/SerializeExceptions.h"
#include "common/serialization/SerializeUtils.h"
#include "common/serialization/StringConvertation.h"
#include "common/serialization/TypeWrapperPool.h"
#include "common/util/ReflectionUtils.h"
#include "engine/meta/Registry.h"

namespace com::veltorn::common::serialization {

using engine::meta::TypeDesc;

namespace {

// Every concrete registered type that can be stored as `type` (itself included).
std::map<std::string, const TypeDesc*, std::less<>> KnownTypes(const TypeDesc& type) {
  std::map<std::string, const TypeDesc*, std::less<>> known;
  const engine::meta::TypeInfo* record = type.Record();
  // Without a registry record there are no derived types to look for, so the type can only stand
  // for itself, and an abstract one leaves the map empty.
  if (!record) {
    if (!type.isAbstract) known.emplace(SerializeUtils::GetTypeFriendlyName(&type), &type);
    return known;
  }
  for (const engine::meta::TypeInfo* info : engine::meta::Registry::Get().All()) {
    if (!info->desc() || info->IsAbstract() || !info->IsA(*record)) continue;
    const std::string name = SerializeUtils::GetTypeFriendlyName(info->desc());
    // The friendly name is the key a stored type is found by, so two types sharing one could not
    // be told apart; construction fails rather than letting the first one win.
    if (!known.emplace(name, info->desc()).second)
      throw SerializeError(SerializeUtils::GetTypeFriendlyName(&type) +
                           ": Several known types are named " + name);
  }
  return known;
}

}  // namespace

TypeWrapper::TypeWrapper(const TypeDesc& type) : Type(&type) {
  if (const engine::meta::TypeInfo* record = type.Record()) {
    if (const auto* names =
            engine::meta::FindAttribute<StaticDictionaryAttribute>(record->attributes()))
      Converter = std::make_shared<StringConvertation>(type, *names);
  }
  _knownTypes = KnownTypes(type);
  _name = SerializeUtils::GetTypeFriendlyName(&type);
  for (const auto& [name, known] : _knownTypes) _availableTypes.push_back(name);
}

std::unique_ptr<TypeWrapper> TypeWrapper::Create(const TypeDesc& type) {
  if (SerializeUtils::IsBasicType(type)) return std::make_unique<BasicTypeWrapper>(type);
  if (type.IsSequence())
    return std::make_unique<CollectionTypeWrapper>(type);
  if (type.kind == engine::meta::TypeKind::Map) return std::make_unique<DictionaryTypeWrapper>(type);
  return std::make_unique<ComplexTypeWrapper>(type);
}

std::optional<std::string> TypeWrapper::GetStringValue(const Value& o) const {
  if (Converter) return Converter->ConvertToString(Type->toAny(o));
  return GetInternalStringValue(o);
}

bool TypeWrapper::SetStringValue(Value& o, const std::optional<std::string>& text) const {
  if (Converter) {
    // Absent text empties the value, and the result is then false.
    o = text ? Type->fromAny(Converter->ConvertFromString(*text)) : Value{};
    return static_cast<bool>(o);
  }
  return SetInternalStringValue(o, text);
}

const TypeWrapper* TypeWrapper::GetPolymorphicTypeWrapper(std::string_view name) const {
  // The own name is compared first because an abstract type is not in _knownTypes, yet must still
  // find its own wrapper.
  if (name == _name) return this;
  auto known = _knownTypes.find(name);
  if (known == _knownTypes.end()) return nullptr;
  return &TypeWrapperPool::Instance().GetWrapper(*known->second);
}

}  // namespace com::veltorn::common::serialization
