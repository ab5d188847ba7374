/*
 * Stores a map as one level per entry, all with the same name, each holding a Key level and a
 * Value level. The entry name comes from the declared key and value types, so saving and loading
 * agree on it whatever the run-time types are. Save and Load leave each half of an entry to
 * SavePart and LoadPart, which must use the same layout. Where values can be of several types, the
 * Value level holds one more level that names the type.
 */
#include "common/serialization/DictionaryTypeWrapper.h"

#include "common/save/SaveProcessor.h"
#include "common/serialization/SerializeExceptions.h"
#include "common/serialization/TypeWrapperPool.h"

namespace com::veltorn::common::serialization {

DictionaryTypeWrapper::DictionaryTypeWrapper(const engine::meta::TypeDesc& type)
    : TypeWrapper(type),
      _entryName("KeyValuePairOf" + type.key->declared->FriendlyName() +
                 type.element->declared->FriendlyName()) {}

void DictionaryTypeWrapper::Complete() {
  KeyTypeWrapper = &TypeWrapperPool::Instance().GetWrapper(*Type->key->declared);
  ValueTypeWrapper = &TypeWrapperPool::Instance().GetWrapper(*Type->element->declared);
}

std::optional<std::string> DictionaryTypeWrapper::GetInternalStringValue(const Value&) const {
  throw SerializeExceptions::NoStringRepresentation(Name() + " has no text form");
}

bool DictionaryTypeWrapper::SetInternalStringValue(Value&, const std::optional<std::string>&) const {
  throw SerializeExceptions::NoStringRepresentation(Name() + " has no text form");
}

// Asked by both Save and Load, so the extra type level is written and expected under one
// condition. Registering a second known type for the value therefore changes the stored layout.
bool DictionaryTypeWrapper::ValueIsPolymorphic() const {
  return Type->element->shared && ValueTypeWrapper->AvailableTypes().size() > 1;
}

void DictionaryTypeWrapper::SavePart(save::SaveProcessor& processor, const std::string& level,
                                     const Value& part, bool polymorphic) const {
  if (!part) return;  // an empty value loads back as empty
  const TypeWrapper& wrapper = TypeWrapperPool::Instance().GetWrapper(*part.type);
  processor.AddLevel(level, false, true);
  if (polymorphic) processor.AddLevel(wrapper.Name(), false, true);
  wrapper.Save(processor, part);
  // Marks the innermost level, the type level if there is one. The levels around it then have a
  // child and survive the clean-up as well.
  processor.KeepLevel();
  if (polymorphic) processor.RemoveOneLevel(false);
  processor.RemoveOneLevel(false);
}

void DictionaryTypeWrapper::Save(save::SaveProcessor& processor, const Value& o) const {
  std::size_t index = 0;
  o.type->forEachEntry(o.ptr, [&](const Value& key, const Value& value) {
    // A basic key shows in the path as its text, as in "[blue]"; another key shows as the entry's
    // position, as in "[0]".
    const std::string step =
        "[" + (key.type->IsBasic() ? KeyTypeWrapper->GetStringValue(key).value_or("")
                                   : std::to_string(index)) +
        "]";
    ++index;
    const save::MemberPath::Step inside(processor.Path(), step,
                                        value && !value.type->IsBasic() ? value : Value{});
    processor.AddLevel(_entryName, false, true);
    SavePart(processor, "Key", key, false);
    SavePart(processor, "Value", value, ValueIsPolymorphic());
    processor.RemoveOneLevel(false);
  });
}

Value DictionaryTypeWrapper::LoadPart(save::SaveProcessor& processor, const std::string& level,
                                      const TypeWrapper& declared, bool polymorphic) const {
  Value part;
  // A missing level gives an absent part. AddLevel has not moved in that case, so returning
  // without RemoveOneLevel is right.
  if (!processor.AddLevel(level, false, false)) return part;
  if (polymorphic) {
    // A child with an unknown type name leaves the part absent. If several known ones are present,
    // the last one wins.
    processor.ForEachLevel([&](const std::string& name) {
      if (const TypeWrapper* wrapper = declared.GetPolymorphicTypeWrapper(name)) {
        part = wrapper->CreateDefault();
        wrapper->Load(processor, part);
      }
    });
  } else {
    part = declared.CreateDefault();
    declared.Load(processor, part);
  }
  processor.RemoveOneLevel(false);
  return part;
}

bool DictionaryTypeWrapper::Load(save::SaveProcessor& processor, Value& o) const {
  // A type without an insert function cannot be filled, so nothing is read.
  if (!o || !o.type->insert) return false;
  std::size_t index = 0;
  processor.ForEachLevel([&](const std::string& name) {
    if (name != _entryName) return;
    const save::MemberPath::Step inside(processor.Path(), "[" + std::to_string(index++) + "]", {});
    const Value key = LoadPart(processor, "Key", *KeyTypeWrapper, false);
    // The key is loaded in a statement of its own, so an entry without one is dropped before its
    // value is read. An absent value is still passed to insert.
    if (!key) return;  // an entry without a key has nowhere to go
    o.type->insert(o.ptr, key, LoadPart(processor, "Value", *ValueTypeWrapper, ValueIsPolymorphic()));
  });
  return true;
}

}  // namespace com::veltorn::common::serialization
