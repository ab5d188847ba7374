/*
 * Calls a method of a described object by name, taking the first public instance method whose
 * name, argument count and argument types fit. An absent or unregistered object and a search
 * without a match both throw std::invalid_argument.
 */
#include "common/util/ReflectionUtils.h"

#include <stdexcept>

#include "common/util/SharpUtil.h"

namespace com::veltorn::common::util {

std::any ReflectionUtils::InvokeMethod(const engine::meta::Value& srcObj,
                                       const std::string& methodName, std::vector<std::any> args) {
  const engine::meta::TypeInfo* type = srcObj ? srcObj.type->Record() : nullptr;
  if (!type) throw std::invalid_argument("InvokeMethod: the object is absent or not registered");
  for (const MethodRef& ref :
       SharpUtil::GetMethods(*type, BindingFlags::Public | BindingFlags::Instance)) {
    const auto& parameters = ref.method->parameters;
    if (ref.method->name != methodName || parameters.size() != args.size() || !ref.method->call)
      continue;
    bool fits = true;
    // Types must match exactly, with no conversion: an int does not fit a double parameter, nor a
    // const char* a std::string one.
    for (size_t i = 0; i < args.size() && fits; ++i) fits = std::type_index(args[i].type()) == parameters[i];
    if (!fits) continue;
    // The method may be declared by a base type, so the object is first converted to the type that
    // declares it.
    return ref.method->call(engine::meta::Upcast(srcObj, ref.declaring->type()), args);
  }
  throw std::invalid_argument("InvokeMethod: " + type->name() + " has no public method " +
                              methodName + " taking these arguments");
}

}  // namespace com::veltorn::common::util
