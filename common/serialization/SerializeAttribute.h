// The markers that say which members of a registered type are stored and how. They are attached
// as attributes in the type's registration:
//
//   t.Field("level", &Hero::level, engine::meta::Attrs(SerializeDataAttribute()));
//   t.Field("title", &Hero::title, engine::meta::Attrs(SerializeAsAttributeAttribute()));
//   t.Field("weapon", &Hero::weapon, engine::meta::Attrs(SerializeInheritedAttribute("weapon")));
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "engine/meta/TypeInfo.h"

namespace com::veltorn::common::serialization {

enum class FieldRequired : std::int32_t { True = 0, False = 1 };
enum class FieldOmitName : std::int32_t { True = 0, False = 1 };
enum class ComplexType : std::int32_t { True = 0, False = 1 };

class SerializeAttribute : public engine::meta::Attribute {
 protected:
  SerializeAttribute() = default;
};

// A stored field or property. An empty Name means the member's own name.
class SerializeDataAttribute : public SerializeAttribute {
 public:
  explicit SerializeDataAttribute(FieldOmitName omitOuterName = FieldOmitName::False,
                                  FieldRequired required = FieldRequired::False)
      : SerializeDataAttribute({}, false, required, omitOuterName, false) {}
  explicit SerializeDataAttribute(std::string name, FieldRequired required = FieldRequired::False)
      : SerializeDataAttribute(std::move(name), false, required, FieldOmitName::False, false) {}

  bool AsAttribute = false;     // stored as a field of the parent node, not as a level
  std::string Name;
  bool OmitOuterName = false;   // content written straight into the parent node
  bool Required = false;        // loading fails when the member is not found
  bool Inherited = false;       // the value may be of a derived type and carries its type name

 protected:
  SerializeDataAttribute(std::string name, bool asAttribute, FieldRequired required,
                         FieldOmitName omitOuterName, bool inherited)
      : AsAttribute(asAttribute),
        Name(std::move(name)),
        OmitOuterName(omitOuterName == FieldOmitName::True),
        Required(required == FieldRequired::True),
        Inherited(inherited) {}
};

class SerializeInheritedAttribute : public SerializeDataAttribute {
 public:
  // Without a name the outer name is omitted.
  explicit SerializeInheritedAttribute(FieldRequired required = FieldRequired::False)
      : SerializeDataAttribute({}, false, required, FieldOmitName::True, true) {}
  SerializeInheritedAttribute(FieldOmitName omitOuterName, FieldRequired required = FieldRequired::False)
      : SerializeDataAttribute({}, false, required, omitOuterName, true) {}
  explicit SerializeInheritedAttribute(std::string name, FieldRequired required = FieldRequired::False)
      : SerializeDataAttribute(std::move(name), false, required, FieldOmitName::False, true) {}
};

class SerializeAsAttributeAttribute : public SerializeDataAttribute {
 public:
  explicit SerializeAsAttributeAttribute(FieldRequired required = FieldRequired::False)
      : SerializeDataAttribute({}, true, required, FieldOmitName::False, false) {}
  SerializeAsAttributeAttribute(FieldOmitName omitOuterName, FieldRequired required = FieldRequired::False)
      : SerializeDataAttribute({}, true, required, omitOuterName, false) {}
  explicit SerializeAsAttributeAttribute(std::string name, FieldRequired required = FieldRequired::False)
      : SerializeDataAttribute(std::move(name), true, required, FieldOmitName::False, false) {}
};

class SerializeCollectionAttribute : public SerializeDataAttribute {
 public:
  explicit SerializeCollectionAttribute(FieldRequired required = FieldRequired::False)
      : SerializeDataAttribute({}, false, required, FieldOmitName::False, false) {}
  SerializeCollectionAttribute(FieldOmitName omitOuterName, FieldRequired required = FieldRequired::False)
      : SerializeDataAttribute({}, false, required, omitOuterName, false) {}
  explicit SerializeCollectionAttribute(std::string name, FieldRequired required = FieldRequired::False)
      : SerializeDataAttribute(std::move(name), false, required, FieldOmitName::False, false) {}
};

// Instance methods taking the save processor, called after an object's members were saved or
// loaded.
class OnSerialize : public SerializeAttribute {};
class OnDeserialize : public SerializeAttribute {};

// A member of the "savable" subset that state files store.
class SavableAttribute : public engine::meta::Attribute {
 public:
  explicit SavableAttribute(ComplexType complex = ComplexType::False) : isComplex(complex) {}
  ComplexType isComplex;
};

// On a type: its public static method InitializerName makes a value from text, its public
// instance method StringName gives the text back.
class StaticDictionaryAttribute : public engine::meta::Attribute {
 public:
  StaticDictionaryAttribute(std::string stringName, std::string initializerName)
      : InitializerName(std::move(initializerName)), StringName(std::move(stringName)) {}
  std::string InitializerName;
  std::string StringName;
};

}  // namespace com::veltorn::common::serialization
