/*
 * Both accessors convert the parent to the declaring type first, then let the slot work on the
 * field's own address inside it.
 */
#include "common/serialization/FieldWrapper.h"

namespace com::veltorn::common::serialization {

void FieldWrapper::SetValue(const Value& parentObject, const Value& value) const {
  _fieldInfo->slot->set(_fieldInfo->address(Declaring(parentObject)), value);
}

Value FieldWrapper::GetValue(const Value& parentObject) const {
  return _fieldInfo->slot->get(_fieldInfo->address(Declaring(parentObject)));
}

}  // namespace com::veltorn::common::serialization
