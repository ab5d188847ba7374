// A map (std::map, std::unordered_map): one level per entry, named after the pair of its key and
// value types (KeyValuePairOfStringInt32), holding a Key level and a Value level. A value that may
// be of a derived type sits in a level named after its run-time type inside Value. Loaded entries
// are added to the map, replacing the values of keys already there.
#pragma once

#include "common/serialization/TypeWrapper.h"

namespace com::veltorn::common::serialization {

class DictionaryTypeWrapper : public TypeWrapper {
 public:
  explicit DictionaryTypeWrapper(const engine::meta::TypeDesc& type);
  void Complete() override;

  const TypeWrapper* KeyTypeWrapper = nullptr;
  const TypeWrapper* ValueTypeWrapper = nullptr;

  bool IsOneValueInternal() const override { return false; }
  // A map has no text form: NoStringRepresentation.
  std::optional<std::string> GetInternalStringValue(const Value& o) const override;
  bool SetInternalStringValue(Value& o, const std::optional<std::string>& text) const override;
  Value CreateDefault() const override { return Type->Create(); }
  void Save(save::SaveProcessor& processor, const Value& o) const override;
  bool Load(save::SaveProcessor& processor, Value& o) const override;

 private:
  void SavePart(save::SaveProcessor& processor, const std::string& level, const Value& part,
                bool polymorphic) const;
  Value LoadPart(save::SaveProcessor& processor, const std::string& level,
                 const TypeWrapper& declared, bool polymorphic) const;
  bool ValueIsPolymorphic() const;

  std::string _entryName;
};

}  // namespace com::veltorn::common::serialization
