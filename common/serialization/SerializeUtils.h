// Which types are basic, the names types are stored under, and the culture-independent text
// of basic values.
#pragma once

#include <optional>
#include <string>

#include "engine/meta/TypeDesc.h"

namespace com::veltorn::common::serialization {

struct SerializeUtils {
  // Text, numbers, booleans, characters, date-times and enumerations.
  static bool IsBasicType(const engine::meta::TypeDesc& type) { return type.IsBasic(); }

  // ListOfInt32, DictionaryOfStringInt32, Array1OfString, Hero. Throws std::invalid_argument
  // naming "type" for a null type, SerializeError "Bad type name: ..." for a generic name that
  // starts with the generic-arity mark.
  static std::string GetTypeFriendlyName(const engine::meta::TypeDesc* type);

  // Numbers in the shortest exact form with "." and no grouping, booleans as True/False,
  // date-times as ISO 8601 basic in UTC (20270104T080119.25Z), enumerations by value name (a
  // value without a name by its number, which loads back).
  static std::string ToText(const engine::meta::Value& value);
  // Parses `text` into `value`, creating it when absent. Tabs and line feeds are removed from a
  // text result. Throws SerializeError when the text does not convert.
  static void FromText(const engine::meta::TypeDesc& type, engine::meta::Value& value,
                       const std::string& text);
};

}  // namespace com::veltorn::common::serialization
