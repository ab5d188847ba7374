// The run-time description of a registered type: name, base, factory, fields and methods.
// Scene and template files set fields by name; Instantiate copies fields and remaps references;
// animation events call methods by name.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <any>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine {
class Component;
class Object;
}  // namespace engine

namespace engine::meta {

// Resolves what a data file refers to while it is read: objects of the same file or scene, and
// assets by resource path. Implemented by the resource loaders.
class LoadContext {
 public:
  virtual ~LoadContext() = default;
  // The object or component a reference value names; nullptr for an explicit null. Throws
  // LoadError when the reference names nothing or the wrong type.
  virtual Object* ResolveReference(const nlohmann::json& value, const std::type_info& wanted) = 0;
  // An asset (settings, sprite, clip, template, ...) by the resource path the value holds.
  virtual std::shared_ptr<void> LoadAsset(const nlohmann::json& value,
                                          const std::type_info& wanted) = 0;
};

struct SlotOps;
struct TypeDesc;
struct Value;
class TypeInfo;

// A marker value attached to a type, field, property or method; code that reads markers looks
// for its own classes with FindAttribute.
class Attribute {
 public:
  virtual ~Attribute() = default;
};
using Attributes = std::vector<std::shared_ptr<const Attribute>>;

template <typename... A>
Attributes Attrs(A... attributes) {
  return {std::make_shared<const A>(std::move(attributes))...};
}
// The first attribute that is an A (or derives from A); nullptr when there is none.
template <typename A>
const A* FindAttribute(const Attributes& attributes) {
  for (const auto& attribute : attributes)
    if (const auto* found = dynamic_cast<const A*>(attribute.get())) return found;
  return nullptr;
}

// Maps an object of an original subtree to its copy; others map to themselves.
using RefRemap = std::function<Object*(Object*)>;

struct FieldInfo {
  std::string name;
  std::type_index type = typeid(void);
  std::vector<std::string> markers;
  std::function<void(void* dst, const void* src)> copy;
  std::function<void(void* object, const RefRemap&)> remap;  // empty: holds no references
  std::function<void(void* object, const nlohmann::json&, LoadContext&)> read;
  std::function<nlohmann::json(const void* object)> write;
  // Where the field lives in an object of its declaring type, and how it holds its value.
  std::function<void*(void* object)> address;
  std::any memberPointer;  // the F C::* it was registered with
  const SlotOps* slot = nullptr;
  Attributes attributes;

  bool HasMarker(std::string_view marker) const;
};

// A value reached through a getter and a setter of its declaring type.
struct PropertyInfo {
  std::string name;
  const SlotOps* slot = nullptr;  // the value's type, held in place
  std::function<Value(const void* object)> get;  // an owned copy
  std::function<void(void* object, const Value&)> set;
  Attributes attributes;
};

enum class Access { Public, Protected, Private };

struct MethodInfo {
  std::string name;
  // Argument is null for methods without a parameter. Empty for methods registered only for
  // calls by reflection.
  std::function<void(void* object, const nlohmann::json& argument)> invoke;
  bool takesArgument = false;
  // Calls with arguments of the parameters' types (a reference parameter also takes a pointer);
  // throws std::invalid_argument for other arguments. The result is empty for void.
  std::function<std::any(void* object, std::span<std::any> arguments)> call{};
  std::vector<std::type_index> parameters{};
  Access access = Access::Public;
  bool isStatic = false;
  Attributes attributes{};
};

// A field or a property as the type declares it.
struct MemberInfo {
  const TypeInfo* declaring = nullptr;
  const FieldInfo* field = nullptr;
  const PropertyInfo* property = nullptr;

  const std::string& name() const { return field ? field->name : property->name; }
  const Attributes& attributes() const { return field ? field->attributes : property->attributes; }
  const SlotOps& slot() const { return field ? *field->slot : *property->slot; }
};

class TypeInfo {
 public:
  TypeInfo(std::string name, std::type_index type) : _name(std::move(name)), _type(type) {}

  const std::string& name() const { return _name; }
  std::type_index type() const { return _type; }
  // Resolved on first use: bases may register after their derived types.
  const TypeInfo* base() const;
  bool IsA(const TypeInfo& other) const;
  bool IsComponent() const { return _isComponent; }

  // Fields of the bases first, then this type's, with the object cast to the declaring type.
  void ForEachField(void* object, const std::function<void(const FieldInfo&, void*)>& fn) const;
  void ForEachField(const void* object,
                    const std::function<void(const FieldInfo&, const void*)>& fn) const;
  std::vector<const FieldInfo*> AllFields() const;
  // Copies every registered field (bases included) from `src` to `dst`, both of this type.
  void CopyFields(void* dst, const void* src) const;
  // Remaps the references held by every registered field.
  void RemapFields(void* object, const RefRemap& remap) const;
  // The field and the object cast to its declaring type; {nullptr, nullptr} when absent.
  std::pair<const FieldInfo*, void*> BindField(void* object, std::string_view name) const;
  // The method and the object cast to its declaring type; {nullptr, nullptr} when absent.
  std::pair<const MethodInfo*, void*> BindMethod(void* object, std::string_view name) const;
  bool HasMethod(std::string_view name) const;
  // What this type itself declares (no bases), in registration order.
  std::vector<MemberInfo> DeclaredMembers() const;
  const std::vector<MethodInfo>& DeclaredMethods() const { return _methods; }
  const Attributes& attributes() const { return _attributes; }
  // The shape of the registered C++ type.
  const TypeDesc* desc() const { return _desc; }
  bool IsAbstract() const;

  std::unique_ptr<Component> CreateComponent() const;
  std::shared_ptr<void> Create() const;
  bool CanCreate() const { return static_cast<bool>(_create); }

  // --- Filled by TypeBuilder ---
  void SetBaseType(std::type_index base) { _baseType = base; }
  void SetIsComponentType(bool value) { _isComponent = value; }
  void SetFactories(std::function<std::shared_ptr<void>()> create,
                    std::function<std::unique_ptr<Component>()> createComponent) {
    _create = std::move(create);
    _createComponent = std::move(createComponent);
  }
  FieldInfo& AddField(FieldInfo field);
  void AddProperty(PropertyInfo property);
  void AddMethod(MethodInfo method) { _methods.push_back(std::move(method)); }
  void AddAttributes(const Attributes& attributes);
  void AddAttributesToLastField(Attributes attributes) { _fields.back().attributes = std::move(attributes); }
  // False when this type declares no such field.
  bool AddFieldAttributes(std::string_view field, const Attributes& attributes);
  MethodInfo& LastMethod() { return _methods.back(); }
  void SetDesc(const TypeDesc* desc) { _desc = desc; }
  // Casts a pointer to this type into a pointer to its base (multiple inheritance safe).
  std::function<void*(void*)> toBase;

 private:
  std::string _name;
  std::type_index _type;
  std::type_index _baseType = typeid(void);
  mutable const TypeInfo* _baseCache = nullptr;  // found once the base has registered
  bool _isComponent = false;
  std::function<std::shared_ptr<void>()> _create;
  std::function<std::unique_ptr<Component>()> _createComponent;
  std::vector<FieldInfo> _fields;
  std::vector<MethodInfo> _methods;
  std::vector<PropertyInfo> _properties;
  std::vector<std::pair<bool, std::size_t>> _memberOrder;  // {is a property, index}
  Attributes _attributes;
  const TypeDesc* _desc = nullptr;
};

}  // namespace engine::meta
