// A sequence: the collection class's own marked members, then one level per element named after
// the element's run-time type. Only lists can be loaded; loaded elements are appended.
#pragma once

#include "common/serialization/ComplexTypeWrapper.h"

namespace com::veltorn::common::serialization {

class CollectionTypeWrapper : public ComplexTypeWrapper {
 public:
  explicit CollectionTypeWrapper(const engine::meta::TypeDesc& type) : ComplexTypeWrapper(type) {}
  void Complete() override;

  const TypeWrapper* ElementTypeWrapper = nullptr;

  // True when the collection class has no marked members of its own.
  bool IsOneValueInternal() const override { return Members().empty(); }
  // A collection has no text form: NoStringRepresentation.
  std::optional<std::string> GetInternalStringValue(const Value& o) const override;
  bool SetInternalStringValue(Value& o, const std::optional<std::string>& text) const override;
  void Save(save::SaveProcessor& processor, const Value& o) const override;
  bool Load(save::SaveProcessor& processor, Value& o) const override;
};

}  // namespace com::veltorn::common::serialization
