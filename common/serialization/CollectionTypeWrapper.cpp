/*
 * Stores a sequence inside its holder's level: first the collection's own members through
 * ComplexTypeWrapper, then a level for each filled slot, named by the wrapper of the element's
 * run-time type. Loading goes the other way round, elements first and members after, so the
 * methods marked to run after a load see the filled list. Both directions keep the processor's
 * path up to date for error messages.
 */
#include "common/serialization/CollectionTypeWrapper.h"

#include "common/save/SaveProcessor.h"
#include "common/serialization/SerializeExceptions.h"
#include "common/serialization/TypeWrapperPool.h"
#include "common/util/ReflectionUtils.h"

namespace com::veltorn::common::serialization {

void CollectionTypeWrapper::Complete() {
  ComplexTypeWrapper::Complete();
  // Own members that omit their outer name sit beside the items in one element, so their type
  // names must differ from the item names too. The base call has to come first because it fills
  // the members checked here.
  ElementTypeWrapper = &TypeWrapperPool::Instance().GetWrapper(*Type->element->declared);
  CheckKnownTypeClash(ElementTypeWrapper->AvailableTypes());
}

std::optional<std::string> CollectionTypeWrapper::GetInternalStringValue(const Value&) const {
  throw SerializeExceptions::NoStringRepresentation(Name() + " has no text form");
}

bool CollectionTypeWrapper::SetInternalStringValue(Value&, const std::optional<std::string>&) const {
  throw SerializeExceptions::NoStringRepresentation(Name() + " has no text form");
}

void CollectionTypeWrapper::Save(save::SaveProcessor& processor, const Value& o) const {
  ComplexTypeWrapper::Save(processor, o);
  const auto& type = *o.type;
  const std::size_t count = type.count(o.ptr);
  for (std::size_t i = 0; i < count; ++i) {
    const Value element = type.element->get(type.slotAt(o.ptr, i));
    if (!element) continue;  // an empty slot has no type to be stored under
    // The index is that of the slot, so with slots a, empty, b the path shows [0] and [2]; on
    // loading the same items count as [0] and [1].
    const save::MemberPath::Step step(processor.Path(), "[" + std::to_string(i) + "]",
                                      element.type->IsBasic() ? Value{} : element);
    const TypeWrapper& wrapper = TypeWrapperPool::Instance().GetWrapper(*element.type);
    processor.AddLevel(wrapper.Name(), false, true);
    wrapper.Save(processor, element);
    // Must run before the level is left, as it acts on the current one.
    processor.KeepLevel();
    processor.RemoveOneLevel(false);
  }
}

bool CollectionTypeWrapper::Load(save::SaveProcessor& processor, Value& o) const {
  if (!util::ReflectionUtils::IsList(o)) return false;
  std::size_t item = 0;
  processor.ForEachLevel([&](const std::string& name) {
    const TypeWrapper* wrapper = ElementTypeWrapper->GetPolymorphicTypeWrapper(name);
    // Levels that name no known element type are passed over without using up an index.
    if (!wrapper) return;
    const save::MemberPath::Step step(processor.Path(), "[" + std::to_string(item++) + "]", {});
    Value element = wrapper->CreateDefault();
    wrapper->Load(processor, element);
    o.type->append(o.ptr, element);
  });
  return ComplexTypeWrapper::Load(processor, o);
}

}  // namespace com::veltorn::common::serialization
