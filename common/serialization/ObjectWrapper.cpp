/*
 * Resolves the pooled wrapper once, from the type the value carries, and hands the held object to
 * it for saving and loading.
 */
#include "common/serialization/ObjectWrapper.h"

#include <stdexcept>

#include "common/serialization/TypeWrapperPool.h"

namespace com::veltorn::common::serialization {

ObjectWrapper::ObjectWrapper(Value o) : _object(std::move(o)) {
  // The lookup below dereferences the type, so an empty value is refused here.
  if (!_object.type) throw std::invalid_argument("ObjectWrapper: the object has no type");
  _typeWrapper = &TypeWrapperPool::Instance().GetWrapper(*_object.type);
}

void ObjectWrapper::Save(save::SaveProcessor& processor) { _typeWrapper->Save(processor, _object); }

bool ObjectWrapper::Load(save::SaveProcessor& processor) { return _typeWrapper->Load(processor, _object); }

std::optional<std::string> ObjectWrapper::Name() const { return _typeWrapper->Name(); }

}  // namespace com::veltorn::common::serialization
