/*
 * Turns the marked members and methods of a composite type into lists once, in Complete, and then
 * saves and loads objects by running through them. Each MemberWrapper moves its own value, and the
 * marked methods run last, still on the object's level. Complete also rejects types that could not
 * be loaded back: members whose type names clash, and members read in place that lead round to the
 * type itself. A type with a single one-value member can pass its text through that member
 * instead.
 */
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

// A composite member loaded from its holder's element rather than from an element of its own.
const ComplexTypeWrapper* ReadInPlace(const MemberWrapper& member) {
  // A member kept as an attribute, or one that allows inheritance, is not read in place, so it
  // cannot close an endless loop.
  if (!member.OmitOuterName || member.IsAttribute() || member.AllowInheritance) return nullptr;
  if (member.TypeWrapper->Type->kind != engine::meta::TypeKind::Record) return nullptr;
  return dynamic_cast<const ComplexTypeWrapper*>(member.TypeWrapper);
}

// Appends to `way` the members read in place that lead from `from` to `target` (".inner.next");
// false, with `way` as it was, when none do.
bool FindWayBack(const ComplexTypeWrapper& from, const ComplexTypeWrapper& target,
                 std::vector<const ComplexTypeWrapper*>& seen, std::string& way) {
  // Searches depth first, and `way` grows with each step and is cut back when a branch fails. If A
  // holds `inner` of type B and B holds `next` of type A, both read in place, the search from A
  // ends with ".inner.next".
  for (const auto& member : from.Members()) {
    const ComplexTypeWrapper* inner = ReadInPlace(*member);
    if (!inner) continue;
    const std::size_t before = way.size();
    way += "." + member->Name;
    // Compared before the look into `seen`, because the target is in that list from the start and
    // would otherwise never be found.
    if (inner == &target) return true;
    if (std::ranges::find(seen, inner) == seen.end()) {
      seen.push_back(inner);
      if (FindWayBack(*inner, target, seen, way)) return true;
    }
    way.resize(before);
  }
  return false;
}

}  // namespace

// Appends to the member and method lists, so it must run once per wrapper. The checks come last
// because they read the finished member list.
void ComplexTypeWrapper::Complete() {
  const engine::meta::TypeInfo* record = Type->Record();
  if (!record) return;
  for (const auto& member : util::SharpUtil::GetMembers(*record, kAllInstance)) {
    if (!engine::meta::FindAttribute<SerializeDataAttribute>(member.attributes())) continue;
    // Create may give no wrapper for a marked member; such a member is left out.
    if (auto wrapper = MemberWrapper::Create(member)) _members.push_back(std::move(wrapper));
  }
  for (const auto& ref : util::SharpUtil::GetMethods(*record, kAllInstance)) {
    if (engine::meta::FindAttribute<OnSerialize>(ref.method->attributes)) _onSerialize.push_back(ref);
    if (engine::meta::FindAttribute<OnDeserialize>(ref.method->attributes)) _onDeserialize.push_back(ref);
  }
  CheckKnownTypeClash({});
  CheckNoEndlessOmittedMembers();
}

void ComplexTypeWrapper::CheckNoEndlessOmittedMembers() const {
  std::vector<const ComplexTypeWrapper*> seen{this};
  std::string way;
  if (FindWayBack(*this, *this, seen, way))
    throw SerializeError(Name() + way + ": members that omit their outer name lead back to " +
                         Name() + ", so loading it would never end");
}

// `names` holds the names already taken and grows from member to member. If two such members both
// know a type "Circle", the second one throws, since a level called Circle could belong to either.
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
  // Holds the types whose question is still open on this thread. A type whose single member is of
  // its own type would ask itself for ever; the second time it is asked, it answers false instead.
  thread_local std::vector<const ComplexTypeWrapper*> asking;
  if (std::ranges::find(asking, this) != asking.end()) return false;
  asking.push_back(this);
  const bool oneValue = _members.front()->IsOneValue();
  asking.pop_back();
  return oneValue;
}

std::optional<std::string> ComplexTypeWrapper::GetInternalStringValue(const Value& o) const {
  // The qualified call asks for this class's own answer even where a derived wrapper overrides the
  // test. A true answer also guarantees that _members.front() exists.
  if (!ComplexTypeWrapper::IsOneValueInternal())
    throw SerializeExceptions::NoStringRepresentation(Name() + " has no text form");
  return _members.front()->GetStringValue(o);
}

bool ComplexTypeWrapper::SetInternalStringValue(Value& o, const std::optional<std::string>& text) const {
  if (!ComplexTypeWrapper::IsOneValueInternal())
    throw SerializeExceptions::NoStringRepresentation(Name() + " has no text form");
  // An absent object is created first, so that the member has a holder to be set on.
  if (!o) o = CreateDefault();
  return _members.front()->SetStringValue(o, text);
}

void ComplexTypeWrapper::CallMarked(const std::vector<util::MethodRef>& methods,
                                    save::SaveProcessor& processor, const Value& o) const {
  for (const auto& ref : methods) {
    std::any argument = &processor;
    // The object pointer is moved to the base that declares the method, as `call` gets an untyped
    // pointer. The argument is held as a SaveProcessor*, and built anew for each method.
    ref.method->call(engine::meta::Upcast(o, ref.declaring->type()), std::span<std::any>(&argument, 1));
  }
}

void ComplexTypeWrapper::Save(save::SaveProcessor& processor, const Value& o) const {
  for (const auto& member : _members) member->ProcessSave(processor, o);
  CallMarked(_onSerialize, processor, o);
}

bool ComplexTypeWrapper::Load(save::SaveProcessor& processor, Value& o) const {
  // An absent object is not created here; the caller has to supply one, for example from
  // CreateDefault.
  if (!o) return false;
  for (const auto& member : _members) member->ProcessLoad(processor, o);
  CallMarked(_onDeserialize, processor, o);
  return true;
}

}  // namespace com::veltorn::common::serialization
