// Registering a type once, next to its definition:
//
//   VORN_TYPE(PatternsSpawner) {
//     t.Base<engine::Component>();
//     t.Field("_levels", &PatternsSpawner::_levels);
//     t.Field("spawnDelay", &PatternsSpawner::spawnDelay, {"hidden"});   // marker values
//     t.Method("StartSpawning", &PatternsSpawner::StartSpawning);
//   }
//
// The registered name is the class name without namespaces. Components get a factory for scene
// files; other default-constructible types (assets, records) get a plain one.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/Component.h"
#include "engine/meta/Codec.h"
#include "engine/meta/Registry.h"

namespace engine::meta {

template <typename T>
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeInfo& info) : _info(info) {}

  template <typename B>
  TypeBuilder& Base() {
    static_assert(std::is_base_of_v<B, T>);
    _info.SetBaseType(typeid(B));
    _info.toBase = [](void* object) -> void* {
      return static_cast<B*>(static_cast<T*>(object));
    };
    return *this;
  }

  template <typename F, typename C>
  TypeBuilder& Field(std::string name, F C::*member, std::initializer_list<const char*> markers = {}) {
    static_assert(std::is_base_of_v<C, T>);
    FieldInfo field;
    field.name = std::move(name);
    field.type = typeid(F);
    for (const char* marker : markers) field.markers.emplace_back(marker);
    field.copy = [member](void* dst, const void* src) {
      static_cast<T*>(dst)->*member = static_cast<const T*>(src)->*member;
    };
    if constexpr (requires(F& f, const RefRemap& r) { Codec<F>::Remap(f, r); }) {
      field.remap = [member](void* object, const RefRemap& remap) {
        Codec<F>::Remap(static_cast<T*>(object)->*member, remap);
      };
    }
    field.read = [member](void* object, const nlohmann::json& value, LoadContext& context) {
      Codec<F>::Read(static_cast<T*>(object)->*member, value, context);
    };
    field.write = [member](const void* object) {
      return Codec<F>::Write(static_cast<const T*>(object)->*member);
    };
    _info.AddField(std::move(field));
    return *this;
  }

  template <typename C>
  TypeBuilder& Method(std::string name, void (C::*method)()) {
    _info.AddMethod({std::move(name),
                     [method](void* object, const nlohmann::json&) {
                       (static_cast<T*>(object)->*method)();
                     },
                     false});
    return *this;
  }

  template <typename C, typename A>
  TypeBuilder& Method(std::string name, void (C::*method)(A)) {
    using Arg = std::remove_cvref_t<A>;
    _info.AddMethod({std::move(name),
                     [method](void* object, const nlohmann::json& argument) {
                       Arg value{};
                       if (!argument.is_null()) {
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
    return *this;
  }

 private:
  TypeInfo& _info;
};

std::string UnqualifiedName(std::string_view qualified);

template <typename T>
bool RegisterType(const char* qualifiedName, void (*describe)(TypeBuilder<T>&)) {
  TypeInfo& info = Registry::Get().Add(UnqualifiedName(qualifiedName), typeid(T));
  std::function<std::shared_ptr<void>()> create;
  std::function<std::unique_ptr<Component>()> createComponent;
  if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
    create = [] { return std::static_pointer_cast<void>(std::make_shared<T>()); };
    if constexpr (std::is_base_of_v<Component, T>)
      createComponent = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
  }
  info.SetFactories(std::move(create), std::move(createComponent));
  info.SetIsComponentType(std::is_base_of_v<Component, T>);
  TypeBuilder<T> builder(info);
  describe(builder);
  return true;
}

template <typename E>
bool RegisterEnum(const char* qualifiedName,
                  std::initializer_list<std::pair<const char*, E>> values) {
  EnumInfo info{UnqualifiedName(qualifiedName), {}};
  for (const auto& [name, value] : values)
    info.values.emplace_back(name, static_cast<long long>(value));
  Registry::Get().AddEnum(typeid(E), std::move(info));
  return true;
}

}  // namespace engine::meta

#define VORN_META_CAT2(a, b) a##b
#define VORN_META_CAT(a, b) VORN_META_CAT2(a, b)

#define VORN_TYPE(Type)                                                                    \
  static void VORN_META_CAT(VornDescribe_, __LINE__)(::engine::meta::TypeBuilder<Type>&); \
  [[maybe_unused]] static const bool VORN_META_CAT(kVornRegistered_, __LINE__) =           \
      ::engine::meta::RegisterType<Type>(#Type, &VORN_META_CAT(VornDescribe_, __LINE__));  \
  static void VORN_META_CAT(VornDescribe_, __LINE__)([[maybe_unused]] ::engine::meta::TypeBuilder<Type> & t)

// VORN_ENUM(BonusCommand, {{"Money", BonusCommand::Money}, {"Rage", BonusCommand::Rage}});
#define VORN_ENUM(Type, ...)                                                     \
  [[maybe_unused]] static const bool VORN_META_CAT(kVornEnum_, __LINE__) = \
      ::engine::meta::RegisterEnum<Type>(#Type, __VA_ARGS__)
