#include "common/serialization/ComplexTypeWrapper.h"

#include <algorithm>

#include "common/save/SaveProcessor.h"
#include "common/serialization/SerializeAttribute.h"
#include "common/serialization/SerializeExceptions.h"

namespace com::veltorn::common::serialization {

using util::BindingFlags;

namespace {

constexpr BindingFlags kAllInstance =
    BindingFlags::Instance | BindingFlags::Public | BindingFlags::NonPublic;

}  // namespace

void ComplexTypeWrapper::Complete() {
  const engine::meta::TypeInfo* record = Type->Record();
  if (!record) return;
  for (const auto& member : util::SharpUtil::GetMembers(*record, kAllInstance)) {
    if (!engine::meta::FindAttribute<SerializeDataAttribute>(member.attributes())) continue;
    if (auto wrapper = MemberWrapper::Create(member)) _members.push_back(std::move(wrapper));
  }
  for (const auto& ref : util::SharpUtil::GetMethods(*record, kAllInstance)) {
    if (engine::meta::FindAttribute<OnSerialize>(ref.method->attributes)) _onSerialize.push_back(ref);
    if (engine::meta::FindAttribute<OnDeserialize>(ref.method->attributes)) _onDeserialize.push_back(ref);
  }
  CheckKnownTypeClash({});
}

void ComplexTypeWrapper::CheckKnownTypeClash(std::vector<std::string> names) const {
  for (const auto& member : _members) {
    if (!member->AllowInheritance || !member->OmitOuterName) continue;
    for (const std::string& name : member->GetAvailableTypes()) {
      if (std::find(names.begin(), names.end(), name) != names.end())
        throw SerializeError(Name() + ": Several members with duplicate known types " + name);
      names.push_back(name);
    }
  }
}

bool ComplexTypeWrapper::IsOneValueInternal() const {
  if (_members.size() != 1) return false;
  thread_local std::vector<const ComplexTypeWrapper*> asking;
  if (std::ranges::find(asking, this) != asking.end()) return false;
  asking.push_back(this);
  const bool oneValue = _members.front()->IsOneValue();
  asking.pop_back();
  return oneValue;
}

std::optional<std::string> ComplexTypeWrapper::GetInternalStringValue(const Value& o) const {
  if (!ComplexTypeWrapper::IsOneValueInternal())
    throw SerializeExceptions::NoStringRepresentation(Name() + " has no text form");
  return _members.front()->GetStringValue(o);
}

bool ComplexTypeWrapper::SetInternalStringValue(Value& o, const std::optional<std::string>& text) const {
  if (!ComplexTypeWrapper::IsOneValueInternal())
    throw SerializeExceptions::NoStringRepresentation(Name() + " has no text form");
  if (!o) o = CreateDefault();
  return _members.front()->SetStringValue(o, text);
}

void ComplexTypeWrapper::CallMarked(const std::vector<util::MethodRef>& methods,
                                    save::SaveProcessor& processor, const Value& o) const {
  for (const auto& ref : methods) {
    std::any argument = &processor;
    ref.method->call(engine::meta::Upcast(o, ref.declaring->type()), std::span<std::any>(&argument, 1));
  }
}

void ComplexTypeWrapper::Save(save::SaveProcessor& processor, const Value& o) const {
  for (const auto& member : _members) member->ProcessSave(processor, o);
  CallMarked(_onSerialize, processor, o);
}

bool ComplexTypeWrapper::Load(save::SaveProcessor& processor, Value& o) const {
  if (!o) return false;
  for (const auto& member : _members) member->ProcessLoad(processor, o);
  CallMarked(_onDeserialize, processor, o);
  return true;
}

}  // namespace com::veltorn::common::serialization
