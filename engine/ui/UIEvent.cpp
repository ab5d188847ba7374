/*
 * Connects calls named in data to methods found through the type registry. Read resolves the
 * target and method at load time and refuses a bad binding with a LoadError, while Invoke looks
 * the method up by name again on each call, so a PersistentCall stores no bound pointer.
 */
#include "engine/ui/UIEvent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/meta/Registry.h"

namespace engine {

void PersistentCall::Invoke(const nlohmann::json& value) const {
  Object* object = target.Get();
  if (!object) return;
  const meta::TypeInfo* type = meta::TypeOf(*object);
  // The cast to void* gives the address of the complete object rather than of its Object base.
  auto [info, bound] = type ? type->BindMethod(dynamic_cast<void*>(object), method)
                            : std::pair<const meta::MethodInfo*, void*>{nullptr, nullptr};
  if (!info) {
    Log::Errorf("UI event: no method '{}' on {}", method,
                type ? type->name() : "an unregistered type");
    return;
  }
  // A fixed argument wins over the event's value: with 3 fixed, an event carrying 0.5 still passes
  // 3. A method without a parameter is handed the stored argument, which Read only lets be null.
  info->invoke(bound, info->takesArgument && argument.is_null() ? value : argument);
}

}  // namespace engine

namespace engine::meta {

void Codec<PersistentCall>::Read(PersistentCall& out, const nlohmann::json& value,
                                 LoadContext& context) {
  Expect(value.is_object(), "expected a call {\"target\": ..., \"method\": ...}");
  for (const auto& [key, item] : value.items())
    if (key != "target" && key != "method" && key != "argument")
      throw LoadError("unknown key '" + key + "' of a UI event call");
  Expect(value.contains("target") && value.contains("method"),
         "a UI event call needs a target and a method");
  Codec<Ref<Object>>::Read(out.target, value["target"], context);
  Codec<std::string>::Read(out.method, value["method"], context);
  // A missing argument and an explicit null both end up as null, so null itself cannot be fixed as
  // an argument.
  out.argument = value.value("argument", nlohmann::json());
  Object* target = out.target.Get();
  Expect(target != nullptr, "a UI event call needs a target");
  // An object stands for its first component that has the method (a template instance can be
  // named only by its root object).
  if (auto* object = dynamic_cast<GameObject*>(target)) {
    // Component order decides between several matches. The reference is rewritten to the
    // component, so Invoke and Write later use it directly; with no match the GameObject stays the
    // target and its own type is tried below.
    for (const auto& component : object->components()) {
      const TypeInfo* componentType = TypeOf(*component);
      if (componentType &&
          componentType->BindMethod(dynamic_cast<void*>(component.get()), out.method).first) {
        out.target = component.get();
        target = component.get();
        break;
      }
    }
  }
  const TypeInfo* type = TypeOf(*target);
  if (!type) throw LoadError("the target of method '" + out.method + "' is not a registered type");
  auto [method, bound] = type->BindMethod(dynamic_cast<void*>(target), out.method);
  if (!method) throw LoadError("no method '" + out.method + "' on " + type->name());
  if (!method->takesArgument && !out.argument.is_null())
    throw LoadError("method '" + out.method + "' of " + type->name() + " takes no argument");
}

nlohmann::json Codec<PersistentCall>::Write(const PersistentCall& in) {
  nlohmann::json out = {{"target", Codec<Ref<Object>>::Write(in.target)}, {"method", in.method}};
  if (!in.argument.is_null()) out["argument"] = in.argument;
  return out;
}

}  // namespace engine::meta
