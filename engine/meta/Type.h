// Registering a type once, next to its definition:
//
//   VORN_TYPE(PatternsSpawner) {
//     t.Base<engine::Component>();
//     t.Field("_levels", &PatternsSpawner::_levels);
//     t.Field("spawnDelay", &PatternsSpawner::spawnDelay, {"hidden"});   // marker values
//     t.Method("StartSpawning", &PatternsSpawner::StartSpawning);
//   }
//
// Serializers read attributes on fields, properties, methods and the type itself:
//
//   t.Field("level", &Hero::level, engine::meta::Attrs(SerializeDataAttribute(...)));
//   t.Property("Title", &Hero::Title, &Hero::SetTitle, engine::meta::Attrs(...));
//   t.Invocable("AfterLoad", &Hero::AfterLoad, {engine::meta::Access::Private, Attrs(...)});
//   t.Attributes(engine::meta::Attrs(StaticDictionaryAttribute(...)));
//
// The registered name is the class name without namespaces; a class template instance is named
// after the template and its arguments (VORN_TYPE(Pair<std::string, int>) is PairOfStringInt32).
// A class template that gives its instances `static void DescribeType(TypeBuilder<T>&)` has each
// instance registered the first time a registered type holds one in a field. Components get a
// factory for scene files; other default-constructible types (assets, records) get a plain one.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/Component.h"
#include "engine/meta/Codec.h"
#include "engine/meta/Describe.h"
#include "engine/meta/Registry.h"

namespace engine::meta {

// Turns VORN_TYPE and VORN_ENUM blocks into registry entries while static objects are initialised.
// The macro's static bool calls RegisterType, which adds the TypeInfo, sets its factories and
// description, and runs the block with a TypeBuilder. The builder wraps member pointers in
// functions over void pointers, so data files and reflection can use a type they do not know at
// compile time. Those functions cast without a check, so they must be given an object of the
// registered type. Reflective calls pass their arguments as std::any through CallWith, which
// checks count and types.
struct MethodOptions {
  Access access = Access::Public;
  Attributes attributes;
};

template <typename T>
class TypeBuilder;

// Types that describe themselves to the registry (the instances of a class template).
template <typename T>
concept SelfDescribing = requires(TypeBuilder<T>& t) { T::DescribeType(t); };
// Declared early because TypeBuilder::Field calls it, while its definition needs RegisterType.
template <typename T>
void RegisterOnce();

namespace builder_detail {

// An argument as the parameter A wants it: the value itself, or a pointer to it.
template <typename A>
std::remove_cvref_t<A>& Argument(std::any& argument) {
  using D = std::remove_cvref_t<A>;
  // The match is exact, with no number conversions: an int is refused for a long parameter. The
  // result refers into the any itself, so a method taking a non-const reference changes the
  // caller's argument.
  if (auto* value = std::any_cast<D>(&argument)) return *value;
  // The pointer form passes an existing object without copying it. A null pointer cannot become a
  // reference and falls through to the throw.
  if (auto* pointer = std::any_cast<D*>(&argument); pointer && *pointer) return **pointer;
  throw std::invalid_argument("an argument does not fit its parameter");
}

// The index sequence pairs each parameter type with its argument, so it must be as long as Args.
template <typename R, typename... Args, typename F, std::size_t... I>
std::any CallWith(F&& f, std::span<std::any> arguments, std::index_sequence<I...>) {
  // Checked before any element is read, because indexing a span does no check of its own here.
  if (arguments.size() != sizeof...(Args))
    throw std::invalid_argument("wrong number of arguments");
  if constexpr (std::is_void_v<R>) {
    f(Argument<Args>(arguments[I])...);
    // An empty any stands for the missing result of a void method.
    return {};
  } else {
    // The any stores a copy, so a method returning a reference gives the caller a separate object.
    return std::any(f(Argument<Args>(arguments[I])...));
  }
}

}  // namespace builder_detail

template <typename T>
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeInfo& info) : _info(info) {}

  template <typename B>
  TypeBuilder& Base() {
    static_assert(std::is_base_of_v<B, T>);
    _info.SetBaseType(typeid(B));
    // The cast goes through T first, because a base part may lie at another offset than the object
    // itself and a void pointer cannot know that.
    _info.toBase = [](void* object) -> void* {
      return static_cast<B*>(static_cast<T*>(object));
    };
    return *this;
  }

  template <typename F, typename C>
  TypeBuilder& Field(std::string name, F C::*member, std::initializer_list<const char*> markers = {}) {
    // C is the class that declares the member, which may be a base of T, so inherited members can
    // be registered as well.
    static_assert(std::is_base_of_v<C, T>);
    // A class template instance has no VORN_TYPE block of its own, so its first use as a field
    // registers it.
    if constexpr (SelfDescribing<F>) RegisterOnce<F>();
    FieldInfo field;
    field.name = std::move(name);
    field.type = typeid(F);
    for (const char* marker : markers) field.markers.emplace_back(marker);
    // Plain assignment: a shared_ptr field then shares its asset, and a Ref still points at the
    // original's target until remap runs.
    field.copy = [member](void* dst, const void* src) {
      static_cast<T*>(dst)->*member = static_cast<const T*>(src)->*member;
    };
    // Set only where the codec has a Remap, as for a Ref, a vector of them or a nested record. For
    // a number or a string it stays unset, so a caller must test it.
    if constexpr (requires(F& f, const RefRemap& r) { Codec<F>::Remap(f, r); }) {
      field.remap = [member](void* object, const RefRemap& remap) {
        Codec<F>::Remap(static_cast<T*>(object)->*member, remap);
      };
    }
    // Errors come from the codec: a value of the wrong JSON kind throws LoadError.
    field.read = [member](void* object, const nlohmann::json& value, LoadContext& context) {
      Codec<F>::Read(static_cast<T*>(object)->*member, value, context);
    };
    field.write = [member](const void* object) {
      return Codec<F>::Write(static_cast<const T*>(object)->*member);
    };
    field.address = [member](void* object) -> void* { return &(static_cast<T*>(object)->*member); };
    field.slot = &SlotFor<F>();
    field.memberPointer = member;
    _info.AddField(std::move(field));
    return *this;
  }

  template <typename F, typename C>
  TypeBuilder& Field(std::string name, F C::*member, Attributes attributes) {
    return Field(std::move(name), member, {}, std::move(attributes));
  }
  template <typename F, typename C>
  TypeBuilder& Field(std::string name, F C::*member, std::initializer_list<const char*> markers,
                     Attributes attributes) {
    Field(std::move(name), member, markers);
    // Relies on the call above having just added this field, so nothing may add another one in
    // between.
    _info.AddAttributesToLastField(std::move(attributes));
    return *this;
  }

  // A value read through `get` and written through `set`.
  template <typename V, typename C, typename S>
  TypeBuilder& Property(std::string name, V (C::*get)() const, void (C::*set)(S),
                        Attributes attributes = {}) {
    static_assert(std::is_base_of_v<C, T>);
    using Plain = std::remove_cvref_t<V>;
    // References and const are ignored in the comparison: a getter returning std::string fits a
    // setter taking const std::string&.
    static_assert(std::is_same_v<Plain, std::remove_cvref_t<S>>);
    PropertyInfo property;
    property.name = std::move(name);
    property.slot = &SlotFor<Plain>();
    // The Value owns a copy of the result, so changing it does not touch the object until it is
    // passed to set.
    property.get = [get](const void* object) {
      auto copy = std::make_shared<Plain>((static_cast<const T*>(object)->*get)());
      return Value{copy.get(), copy, &Describe<Plain>()};
    };
    // The value is converted into a local first, so one of a wrong type throws before the setter
    // runs. A null value for an in-place type reaches the setter as the default, such as 0 or an
    // empty string.
    property.set = [set](void* object, const Value& value) {
      Plain copy{};
      SlotFor<Plain>().set(&copy, value);
      (static_cast<T*>(object)->*set)(std::move(copy));
    };
    property.attributes = std::move(attributes);
    _info.AddProperty(std::move(property));
    return *this;
  }

  // A method called by reflection only (not from data files).
  template <typename R, typename C, typename... Args>
  TypeBuilder& Invocable(std::string name, R (C::*method)(Args...), MethodOptions options = {}) {
    return AddInvocable<R, Args...>(std::move(name), std::move(options), false,
        [method](void* object, auto&&... args) -> R {
          return (static_cast<T*>(object)->*method)(std::forward<decltype(args)>(args)...);
        });
  }
  // A pointer to a const method is a different type, so it needs an overload of its own.
  template <typename R, typename C, typename... Args>
  TypeBuilder& Invocable(std::string name, R (C::*method)(Args...) const, MethodOptions options = {}) {
    return AddInvocable<R, Args...>(std::move(name), std::move(options), false,
        [method](void* object, auto&&... args) -> R {
          return (static_cast<const T*>(object)->*method)(std::forward<decltype(args)>(args)...);
        });
  }
  // The object pointer is ignored, so a call may pass null for it.
  template <typename R, typename... Args>
  TypeBuilder& StaticInvocable(std::string name, R (*function)(Args...), MethodOptions options = {}) {
    return AddInvocable<R, Args...>(std::move(name), std::move(options), true,
        [function](void*, auto&&... args) -> R {
          return function(std::forward<decltype(args)>(args)...);
        });
  }

  // Markers on the type itself.
  TypeBuilder& Attributes(const meta::Attributes& attributes) {
    _info.AddAttributes(attributes);
    return *this;
  }

  // Registers two ways in: one from data files, which ignores the JSON argument, and call for
  // reflection, which throws if any argument is given.
  template <typename C>
  TypeBuilder& Method(std::string name, void (C::*method)()) {
    MethodInfo info{std::move(name),
                    [method](void* object, const nlohmann::json&) {
                      (static_cast<T*>(object)->*method)();
                    },
                    false};
    info.call = [method](void* object, std::span<std::any> arguments) {
      return builder_detail::CallWith<void>(
          [&] { (static_cast<T*>(object)->*method)(); }, arguments, std::index_sequence<>{});
    };
    _info.AddMethod(std::move(info));
    return *this;
  }

  template <typename C, typename A>
  TypeBuilder& Method(std::string name, void (C::*method)(A)) {
    using Arg = std::remove_cvref_t<A>;
    _info.AddMethod({std::move(name),
                     [method](void* object, const nlohmann::json& argument) {
                       // A null JSON argument skips the codec and passes the default, so a method
                       // taking an int receives 0.
                       Arg value{};
                       if (!argument.is_null()) {
                         // The codecs require a LoadContext, but at call time there is no scene or
                         // template to look names up in. References and assets therefore throw,
                         // while numbers, texts, enumerations and plain records read normally.
                         struct NoContext : LoadContext {
                           Object* ResolveReference(const nlohmann::json&, const std::type_info&) override {
                             throw LoadError("a method argument cannot be a reference");
                           }
                           std::shared_ptr<void> LoadAsset(const nlohmann::json&, const std::type_info&) override {
                             throw LoadError("a method argument cannot be an asset");
                           }
                         } none;
                         Codec<Arg>::Read(value, argument, none);
                       }
                       (static_cast<T*>(object)->*method)(value);
                     },
                     true});
    // AddMethod has already stored the entry, so the rest is filled in on the stored one; this
    // must follow directly, before another method is added.
    _info.LastMethod().parameters = {typeid(Arg)};
    _info.LastMethod().call = [method](void* object, std::span<std::any> arguments) {
      return builder_detail::CallWith<void, A>(
          [&](auto&& arg) { (static_cast<T*>(object)->*method)(arg); }, arguments,
          std::index_sequence<0>{});
    };
    return *this;
  }

 private:
  // The shared end of the three Invocable forms: f takes the object as a void pointer, followed by
  // the typed arguments.
  template <typename R, typename... Args, typename F>
  TypeBuilder& AddInvocable(std::string name, MethodOptions options, bool isStatic, F f) {
    MethodInfo info;
    info.name = std::move(name);
    // Stored without const and references, the same form Argument matches: (const std::string&,
    // int) is recorded as std::string and int.
    info.parameters = {std::type_index(typeid(std::remove_cvref_t<Args>))...};
    info.access = options.access;
    info.isStatic = isStatic;
    info.attributes = std::move(options.attributes);
    // f is copied into the stored function because it must outlive this call; the object is bound
    // anew at every call.
    info.call = [f](void* object, std::span<std::any> arguments) {
      return builder_detail::CallWith<R, Args...>(
          [&](auto&&... args) -> R { return f(object, std::forward<decltype(args)>(args)...); },
          arguments, std::index_sequence_for<Args...>{});
    };
    _info.AddMethod(std::move(info));
    return *this;
  }

  // Refers to the entry held by the Registry. Entries sit behind unique_ptr, so the reference
  // stays valid when describing a field registers further types and the list grows.
  TypeInfo& _info;
};

std::string UnqualifiedName(std::string_view qualified);

template <typename T>
bool RegisterType(std::string_view qualifiedName, void (*describe)(TypeBuilder<T>&)) {
  // Needed before the name is chosen: a type with generic arguments takes its name from the
  // description, others use the macro text without namespaces.
  const TypeDesc& desc = Describe<T>();
  TypeInfo& info = Registry::Get().Add(
      desc.genericArguments.empty() ? UnqualifiedName(qualifiedName) : desc.FriendlyName(),
      typeid(T));
  // Both stay empty for an abstract type or one without a default constructor, so such a type is
  // registered but cannot be created by name.
  std::function<std::shared_ptr<void>()> create;
  std::function<std::unique_ptr<Component>()> createComponent;
  if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
    // Components get this factory too, next to the one below that returns a unique_ptr<Component>.
    create = [] { return std::static_pointer_cast<void>(std::make_shared<T>()); };
    if constexpr (std::is_base_of_v<Component, T>)
      createComponent = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
  }
  info.SetFactories(std::move(create), std::move(createComponent));
  info.SetIsComponentType(std::is_base_of_v<Component, T>);
  // The description is a static of Describe, so the stored pointer stays valid.
  info.SetDesc(&desc);
  TypeBuilder<T> builder(info);
  describe(builder);
  // Must come after describe, since pending attributes attach to fields by name and the fields
  // have to exist first.
  Registry::Get().ApplyPendingAttributes(info);
  return true;
}

// The local static makes later calls do nothing, so any number of types may hold the same instance
// in a field.
template <typename T>
void RegisterOnce() {
  [[maybe_unused]] static const bool registered =
      RegisterType<T>(describe_detail::ShortTypeName(typeid(T)), &T::DescribeType);
}

// The result is always true and exists so that a static bool can run the registration as its
// initialiser.
template <typename E>
bool RegisterEnum(const char* qualifiedName,
                  std::initializer_list<std::pair<const char*, E>> values) {
  EnumInfo info{UnqualifiedName(qualifiedName), {}};
  // The order given is kept and matters when names share a number: with {"Low", 1} before {"Min",
  // 1}, the enum codec reads both but writes 1 as "Low".
  for (const auto& [name, value] : values)
    info.values.emplace_back(name, static_cast<long long>(value));
  Registry::Get().AddEnum(typeid(E), std::move(info));
  return true;
}

}  // namespace engine::meta

// Arguments next to ## are not expanded, so joining directly would give a name ending in the word
// __LINE__.
#define VORN_META_CAT2(a, b) a##b
#define VORN_META_CAT(a, b) VORN_META_CAT2(a, b)

// Variadic so that a template instance's commas pass: VORN_TYPE(Pair<std::string, int>).
#define VORN_TYPE(...)                                                                           \
  static void VORN_META_CAT(VornDescribe_, __LINE__)(::engine::meta::TypeBuilder<__VA_ARGS__>&); \
  [[maybe_unused]] static const bool VORN_META_CAT(kVornRegistered_, __LINE__) =                  \
      ::engine::meta::RegisterType<__VA_ARGS__>(#__VA_ARGS__,                                     \
                                                &VORN_META_CAT(VornDescribe_, __LINE__));         \
  static void VORN_META_CAT(VornDescribe_, __LINE__)(                                            \
      [[maybe_unused]] ::engine::meta::TypeBuilder<__VA_ARGS__> & t)

// VORN_ENUM(BonusCommand, {{"Money", BonusCommand::Money}, {"Rage", BonusCommand::Rage}});
#define VORN_ENUM(Type, ...)                                                     \
  [[maybe_unused]] static const bool VORN_META_CAT(kVornEnum_, __LINE__) = \
      ::engine::meta::RegisterEnum<Type>(#Type, __VA_ARGS__)
