// The text converter of a type that names its own conversion methods: a public static method
// that makes a value from text and a public instance method that gives the text back.
#pragma once

#include "common/serialization/SerializeAttribute.h"
#include "common/util/ISerializerStringConverter.h"
#include "engine/meta/TypeDesc.h"

namespace com::veltorn::common::serialization {

class StringConvertation : public util::ISerializerStringConverter {
 public:
  // Throws SerializeError when the type lacks either method.
  StringConvertation(const engine::meta::TypeDesc& type, const StaticDictionaryAttribute& names);

  std::any ConvertFromString(const std::string& xml) const override;
  std::optional<std::string> ConvertToString(const std::any& obj) const override;

 private:
  const engine::meta::TypeDesc& _type;
  const engine::meta::MethodInfo* _fromString = nullptr;
  const engine::meta::MethodInfo* _toString = nullptr;
  const engine::meta::TypeInfo* _toStringDeclaring = nullptr;
};

}  // namespace com::veltorn::common::serialization
