// A stored property, read through its getter (a copy) and written through its setter.
#pragma once

#include "common/serialization/MemberWrapper.h"

namespace com::veltorn::common::serialization {

class PropertyWrapper : public MemberWrapper {
 public:
  void SetValue(const Value& parentObject, const Value& value) const override;
  Value GetValue(const Value& parentObject) const override;

 private:
  friend class MemberWrapper;
  explicit PropertyWrapper(const engine::meta::MemberInfo& member)
      : MemberWrapper(member), _propertyInfo(member.property) {}

  const engine::meta::PropertyInfo* _propertyInfo;
};

}  // namespace com::veltorn::common::serialization
