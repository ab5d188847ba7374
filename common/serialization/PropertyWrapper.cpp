/*
 * Runs the getter and setter on the parent converted to its declaring type.
 */
#include "common/serialization/PropertyWrapper.h"

namespace com::veltorn::common::serialization {

void PropertyWrapper::SetValue(const Value& parentObject, const Value& value) const {
  // An empty value is dropped and the setter is not called.
  if (value) _propertyInfo->set(Declaring(parentObject), value);
}

Value PropertyWrapper::GetValue(const Value& parentObject) const {
  return _propertyInfo->get(Declaring(parentObject));
}

}  // namespace com::veltorn::common::serialization
