/*
 * Moves one stored member between its parent object and the save processor. Create picks the field
 * or property form, and the constructor they share refuses a declared type that cannot be stored,
 * then settles the stored name and form from the member's attributes. ProcessSave writes with the
 * wrapper of the value's run-time type. ProcessLoad reads with the wrapper of the declared type,
 * or with the one a level name selects when AllowInheritance is set, and hands the result back
 * through SetValue. Loads share a per-thread list of member names that only serves error messages.
 */
#include "common/serialization/MemberWrapper.h"

#include "common/save/SaveProcessor.h"
#include "common/serialization/FieldWrapper.h"
#include "common/serialization/PropertyWrapper.h"
#include "common/serialization/SerializeExceptions.h"
#include "common/serialization/SerializeUtils.h"
#include "common/serialization/TypeWrapper.h"
#include "common/serialization/TypeWrapperPool.h"

namespace com::veltorn::common::serialization {

namespace {

constexpr std::size_t kRememberedNames = 10;

std::string RememberedNames() {
  std::string names;
  for (const std::string& name : MemberWrapper::memberLoadingMem()) names += name + ", ";
  return names;
}

// Why a value declared as `type` cannot be stored; empty when it can. Found when the member is
// wrapped, so that no member is saved as an empty element and loaded as nothing.
std::string Unstorable(const engine::meta::TypeDesc& type) {
  using engine::meta::TypeKind;
  // Containers are judged by what they hold, so a list of maps goes down to the map's key and then
  // its value, and the first reason found comes back unchanged. The members of a record are not
  // looked into, which ends the recursion for a type that holds a list of itself.
  switch (type.kind) {
    case TypeKind::List:
    case TypeKind::Array: return Unstorable(*type.element->declared);
    case TypeKind::Map: {
      if (!type.insert) return type.CppName() + " has keys or values that cannot be made empty";
      std::string key = Unstorable(*type.key->declared);
      return key.empty() ? Unstorable(*type.element->declared) : key;
    }
    case TypeKind::Record:
      // A converter is enough to store a type that has no registered record.
      if (type.Record() || TypeWrapperPool::Instance().GetWrapper(type).Converter) return {};
      return type.CppName() + " is not a registered type";
    default: return {};
  }
}

}  // namespace

std::deque<std::string>& MemberWrapper::memberLoadingMem() {
  thread_local std::deque<std::string> names;
  return names;
}

// Returns null when the member is neither a field nor a property. The constructors are private to
// this class, so std::make_unique could not call them.
std::unique_ptr<MemberWrapper> MemberWrapper::Create(const engine::meta::MemberInfo& member) {
  if (member.field) return std::unique_ptr<MemberWrapper>(new FieldWrapper(member));
  if (member.property) return std::unique_ptr<MemberWrapper>(new PropertyWrapper(member));
  return nullptr;
}

MemberWrapper::MemberWrapper(const engine::meta::MemberInfo& member) : membInfo(member) {
  Name = member.name();
  MemberType = member.slot().declared;
  // Checked before anything else is set up, so a member that cannot be stored never becomes a
  // wrapper.
  if (const std::string why = Unstorable(*MemberType); !why.empty())
    throw SerializeError(member.declaring->name() + "." + member.name() + ": " + why +
                         ", so the member cannot be stored");
  TypeWrapper = &TypeWrapperPool::Instance().GetWrapper(*MemberType);
  const bool polymorphic = TypeWrapper->AvailableTypes().size() > 1;
  const auto* marker = engine::meta::FindAttribute<SerializeDataAttribute>(member.attributes());
  // Read before the return below: a member marked only as savable still counts as savable.
  _savable = engine::meta::FindAttribute<SavableAttribute>(member.attributes());
  if (!marker) return;
  _required = marker->Required;
  _isAttribute = marker->AsAttribute;
  OmitOuterName = marker->OmitOuterName;
  // A type level is written only if the declared type has more than one available type. Going from
  // one available type to two therefore changes the stored layout of an inherited member.
  AllowInheritance = marker->Inherited && !_isAttribute && polymorphic;
  if (!marker->Name.empty()) Name = marker->Name;
}

void* MemberWrapper::Declaring(const Value& parentObject) const {
  // The declaring type may be a base of the parent's type, and a base part can lie at another
  // address than the whole object.
  void* declaring = engine::meta::Upcast(parentObject, membInfo.declaring->type());
  if (!declaring)
    throw SerializeError("Member " + Name + " of " + membInfo.declaring->name() +
                         " read from an object of another type");
  return declaring;
}

bool MemberWrapper::IsOneValue() const { return TypeWrapper->IsOneValue(); }

const std::vector<std::string>& MemberWrapper::GetAvailableTypes() const {
  return TypeWrapper->AvailableTypes();
}

std::optional<std::string> MemberWrapper::GetStringValue(const Value& parentObject) const {
  const Value value = GetValue(parentObject);
  if (!value) return std::nullopt;
  return TypeWrapper->GetStringValue(value);
}

bool MemberWrapper::SetStringValue(const Value& parentObject,
                                   const std::optional<std::string>& text) const {
  // A property's getter gives a copy, so the changed value has to be set back below; an absent
  // value starts from the default.
  Value value = GetValue(parentObject);
  if (!value) value = TypeWrapper->CreateDefault();
  const bool converted = TypeWrapper->SetStringValue(value, text);
  SetValue(parentObject, value);
  return converted;
}

void MemberWrapper::ProcessSave(save::SaveProcessor& processor, const Value& parentObject) const {
  const Value value = GetValue(parentObject);
  if (processor.IsSavableOnly() && !_savable) return;
  // An absent value leaves nothing in the document, not even an empty level.
  if (!value) return;
  // Only a composite value can lead back to an object further out.
  const save::MemberPath::Step step(processor.Path(), Name,
                                    value.type->IsBasic() ? Value{} : value);
  // The run-time type decides what is written, so a derived value keeps the members its base
  // lacks.
  const serialization::TypeWrapper& wrapper = TypeWrapperPool::Instance().GetWrapper(*value.type);
  if (_isAttribute && (wrapper.Converter || wrapper.IsOneValueInternal())) {
    if (auto text = wrapper.GetStringValue(value)) processor.AddField(Name, *text);
    return;
  }
  // An inherited member "weapon" holding a Sword nests as weapon, then Sword, then the content.
  // Levels are closed in reverse order, each with the omit flag it was opened with.
  processor.AddLevel(Name, OmitOuterName, true);
  if (AllowInheritance) processor.AddLevel(wrapper.Name(), false, true);
  wrapper.Save(processor, value);
  if (AllowInheritance) processor.RemoveOneLevel(false);
  processor.RemoveOneLevel(OmitOuterName);
}

void MemberWrapper::ProcessLoad(save::SaveProcessor& processor, const Value& parentObject) const {
  auto& remembered = memberLoadingMem();
  // Noted before the filters below, so skipped members appear in error messages too. The eleventh
  // name pushes out the oldest.
  remembered.push_back(membInfo.name());
  if (remembered.size() > kRememberedNames) remembered.pop_front();
  if (processor.IsSavableOnly() && !_savable) return;
  // The two filters are opposites: with both on, no member is loaded.
  if (processor.SkipSavables() && _savable) return;
  const save::MemberPath::Step step(processor.Path(), Name, {});

  Value value = GetValue(parentObject);
  const bool wasAbsent = !value;
  bool loaded = false;
  if (_isAttribute) {
    if (!IsOneValue()) {
      const bool collection = TypeWrapper->Type->IsSequence();
      throw SerializeError(std::string(collection ? "CollectionTypeWrapper" : "ComplexTypeWrapper") +
                           ": Can't load as attribute : " + RememberedNames());
    }
    if (!value) value = TypeWrapper->CreateDefault();
    if (auto text = processor.GetField(Name)) loaded = TypeWrapper->SetStringValue(value, text);
  } else if (!AllowInheritance) {
    if (!value) value = TypeWrapper->CreateDefault();
    // When the level cannot be entered, loaded stays false and the default made above is dropped
    // if the member was absent.
    if (processor.AddLevel(Name, OmitOuterName, false)) {
      loaded = TypeWrapper->Load(processor, value);
      processor.RemoveOneLevel(OmitOuterName);
    }
  } else if (processor.AddLevel(Name, OmitOuterName, false)) {
    // The level's name selects the type, and a fresh object of that type replaces the current
    // value. Levels naming no known type are passed over; if several match, the last one counts.
    processor.ForEachLevel([&](const std::string& level) {
      if (const auto* wrapper = TypeWrapper->GetPolymorphicTypeWrapper(level)) {
        value = wrapper->CreateDefault();
        loaded = wrapper->Load(processor, value);
      }
    });
    processor.RemoveOneLevel(OmitOuterName);
  }
  // A member the document does not hold keeps its value: one that was absent stays absent rather
  // than becoming a default object (a linked node would grow a node on every load).
  if (loaded || (!_required && !wasAbsent)) SetValue(parentObject, value);
  // A required member also fails when its level was there but its wrapper reported nothing loaded.
  if (loaded || !_required) return;
  throw SerializeError("Field " + Name + " in class " +
                       SerializeUtils::GetTypeFriendlyName(parentObject.type) +
                       " is required, but wasn't loaded" + RememberedNames());
}

}  // namespace com::veltorn::common::serialization
