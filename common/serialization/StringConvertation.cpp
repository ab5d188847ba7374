/*
 * Finds the two conversion methods by name once, at construction, and later calls them through
 * reflection. Text goes in as the one std::any argument of the static method, and the std::any it
 * returns is handed back as it is. In the other direction the object is unpacked into a Value
 * before the instance method is called on it.
 */
#include "common/serialization/StringConvertation.h"

#include "common/serialization/SerializeExceptions.h"
#include "common/util/SharpUtil.h"

namespace com::veltorn::common::serialization {

using util::BindingFlags;

// The type must have a registry record, since it is dereferenced here; TypeWrapper checks for one
// first. The type is held by reference and must outlive the converter.
StringConvertation::StringConvertation(const engine::meta::TypeDesc& type,
                                       const StaticDictionaryAttribute& names)
    : _type(type) {
  for (const auto& m : util::SharpUtil::GetMethods(*type.Record(), BindingFlags::Public | BindingFlags::Static)) {
    // The first match wins; overloads with another parameter count are passed over.
    if (m.method->name == names.InitializerName && m.method->parameters.size() == 1) {
      _fromString = m.method;
      break;
    }
  }
  for (const auto& m : util::SharpUtil::GetMethods(*type.Record(), BindingFlags::Public | BindingFlags::Instance)) {
    if (m.method->name == names.StringName && m.method->parameters.empty()) {
      _toString = m.method;
      _toStringDeclaring = m.declaring;
      break;
    }
  }
  if (!_fromString || !_toString)
    throw SerializeError(type.ShortName() + ": no public methods " + names.InitializerName +
                         " and " + names.StringName + " to convert it to text");
}

std::any StringConvertation::ConvertFromString(const std::string& xml) const {
  std::any argument = xml;
  return _fromString->call(nullptr, std::span<std::any>(&argument, 1));
}

std::optional<std::string> StringConvertation::ConvertToString(const std::any& obj) const {
  const engine::meta::Value value = _type.fromAny(obj);
  if (!value) return std::nullopt;
  // The method may come from a base class, so it needs the address of that base part.
  void* self = engine::meta::Upcast(value, _toStringDeclaring->type());
  std::any text = _toString->call(self, {});
  return std::any_cast<std::string>(text);
}

}  // namespace com::veltorn::common::serialization
