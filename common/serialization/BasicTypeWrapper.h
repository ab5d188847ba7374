// Text, numbers, booleans, characters and enumerations: stored as the text of their level.
#pragma once

#include "common/serialization/TypeWrapper.h"

namespace com::veltorn::common::serialization {

class BasicTypeWrapper : public TypeWrapper {
 public:
  explicit BasicTypeWrapper(const engine::meta::TypeDesc& type) : TypeWrapper(type) {}

  bool IsOneValueInternal() const override { return true; }
  std::optional<std::string> GetInternalStringValue(const Value& o) const override;
  // An absent text gives an absent value and false; a text that does not convert throws.
  bool SetInternalStringValue(Value& o, const std::optional<std::string>& text) const override;
  void Save(save::SaveProcessor& processor, const Value& o) const override;
  // Reads the current level's text; reports true whatever came out.
  bool Load(save::SaveProcessor& processor, Value& o) const override;
};

}  // namespace com::veltorn::common::serialization
