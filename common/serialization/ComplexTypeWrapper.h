// A composite type: its marked members, in the order its registration lists them (the type's
// own first, then each base's), and its methods marked to run after a save or a load.
#pragma once

#include <memory>
#include <vector>

#include "common/serialization/MemberWrapper.h"
#include "common/serialization/TypeWrapper.h"
#include "common/util/SharpUtil.h"

namespace com::veltorn::common::serialization {

class ComplexTypeWrapper : public TypeWrapper {
 public:
  explicit ComplexTypeWrapper(const engine::meta::TypeDesc& type) : TypeWrapper(type) {}
  void Complete() override;

  const std::vector<std::unique_ptr<MemberWrapper>>& Members() const { return _members; }

  // True for exactly one member whose own type is one value (never for a type that reaches
  // itself through single members: it has no value at the end).
  bool IsOneValueInternal() const override;
  // The text of the single member; NoStringRepresentation for other types.
  std::optional<std::string> GetInternalStringValue(const Value& o) const override;
  bool SetInternalStringValue(Value& o, const std::optional<std::string>& text) const override;
  // A new object through the parameterless construction; absent when there is none.
  Value CreateDefault() const override { return Type->Create(); }
  void Save(save::SaveProcessor& processor, const Value& o) const override;
  bool Load(save::SaveProcessor& processor, Value& o) const override;

 protected:
  // Members that omit their outer name and allow inheritance must not share a known type name.
  void CheckKnownTypeClash(std::vector<std::string> names) const;
  // A member that omits its outer name is read from its holder's own element; one that leads back
  // to this type that way would be loaded again and again from that element.
  void CheckNoEndlessOmittedMembers() const;

 private:
  void CallMarked(const std::vector<util::MethodRef>& methods, save::SaveProcessor& processor,
                  const Value& o) const;

  std::vector<std::unique_ptr<MemberWrapper>> _members;
  std::vector<util::MethodRef> _onSerialize;
  std::vector<util::MethodRef> _onDeserialize;
};

}  // namespace com::veltorn::common::serialization
