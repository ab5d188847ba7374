// One stored field or property of a composite type: its stored name and form (attribute or
// level, outer name omitted, type name carried for derived values), and its save and load.
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/serialization/SerializeAttribute.h"
#include "engine/meta/TypeDesc.h"
#include "engine/meta/TypeInfo.h"

namespace com::veltorn::common::save {
class SaveProcessor;
}

namespace com::veltorn::common::serialization {

class TypeWrapper;
using engine::meta::Value;

class MemberWrapper {
 public:
  virtual ~MemberWrapper() = default;
  MemberWrapper(const MemberWrapper&) = delete;
  MemberWrapper& operator=(const MemberWrapper&) = delete;

  // A FieldWrapper for a field, a PropertyWrapper for a property.
  static std::unique_ptr<MemberWrapper> Create(const engine::meta::MemberInfo& member);

  std::string Name;
  bool AllowInheritance = false;
  bool OmitOuterName = false;
  const serialization::TypeWrapper* TypeWrapper = nullptr;  // of the declared type
  const engine::meta::TypeDesc* MemberType = nullptr;

  void ProcessSave(save::SaveProcessor& processor, const Value& parentObject) const;
  void ProcessLoad(save::SaveProcessor& processor, const Value& parentObject) const;
  bool IsOneValue() const;
  // One value and stored as an attribute: what an inspector shows as a single input.
  bool IsOneValueView() const { return _isAttribute && IsOneValue(); }
  std::optional<std::string> GetStringValue(const Value& parentObject) const;
  bool SetStringValue(const Value& parentObject, const std::optional<std::string>& text) const;
  const std::vector<std::string>& GetAvailableTypes() const;
  bool IsAttribute() const { return _isAttribute; }
  bool IsRequired() const { return _required; }
  const SavableAttribute* Savable() const { return _savable; }
  const engine::meta::MemberInfo& Info() const { return membInfo; }

  virtual void SetValue(const Value& parentObject, const Value& value) const = 0;
  virtual Value GetValue(const Value& parentObject) const = 0;

  // The reflected names of the last ten members whose load began, oldest first; used only in
  // error messages. One memory per thread.
  static std::deque<std::string>& memberLoadingMem();

 protected:
  explicit MemberWrapper(const engine::meta::MemberInfo& member);
  // The parent as the type that declares this member.
  void* Declaring(const Value& parentObject) const;

  engine::meta::MemberInfo membInfo;
  bool _isAttribute = false;
  bool _required = false;
  const SavableAttribute* _savable = nullptr;
};

}  // namespace com::veltorn::common::serialization
