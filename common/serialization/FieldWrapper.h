// A stored field, read and written in place in its parent object.
#pragma once

#include "common/serialization/MemberWrapper.h"

namespace com::veltorn::common::serialization {

class FieldWrapper : public MemberWrapper {
 public:
  void SetValue(const Value& parentObject, const Value& value) const override;
  Value GetValue(const Value& parentObject) const override;

 private:
  friend class MemberWrapper;
  explicit FieldWrapper(const engine::meta::MemberInfo& member)
      : MemberWrapper(member), _fieldInfo(member.field) {}

  const engine::meta::FieldInfo* _fieldInfo;
};

}  // namespace com::veltorn::common::serialization
