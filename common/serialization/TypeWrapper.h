// One wrapper per stored type knows how to write a value of that type to a save processor and
// read it back, and under which names it and the types that can stand in for it are stored.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/util/ISerializerStringConverter.h"
#include "engine/meta/TypeDesc.h"

namespace com::veltorn::common::save {
class SaveProcessor;
}

namespace com::veltorn::common::serialization {

using engine::meta::Value;

class TypeWrapper {
 public:
  virtual ~TypeWrapper() = default;
  TypeWrapper(const TypeWrapper&) = delete;
  TypeWrapper& operator=(const TypeWrapper&) = delete;

  // A basic, collection or composite wrapper, by the kind of `type`; Complete() makes it usable.
  static std::unique_ptr<TypeWrapper> Create(const engine::meta::TypeDesc& type);
  // Wraps the member and element types. Called once by the pool after the wrapper can be found,
  // so that a type holding itself meets its own wrapper instead of creating it again.
  virtual void Complete() {}

  const engine::meta::TypeDesc* const Type;
  // Set when the type names its text conversion, or later by a save processor.
  std::shared_ptr<const util::ISerializerStringConverter> Converter;

  const std::string& Name() const { return _name; }
  // The friendly names of every concrete type that can be stored for this one.
  const std::vector<std::string>& AvailableTypes() const { return _availableTypes; }
  bool IsOneValue() const { return Converter || IsOneValueInternal(); }
  std::optional<std::string> GetStringValue(const Value& o) const;
  bool SetStringValue(Value& o, const std::optional<std::string>& text) const;
  // This wrapper for its own name, the wrapper of the known type of that name, or nullptr.
  // Only registered types are ever reached this way.
  const TypeWrapper* GetPolymorphicTypeWrapper(std::string_view name) const;

  virtual bool IsOneValueInternal() const = 0;
  virtual std::optional<std::string> GetInternalStringValue(const Value& o) const = 0;
  virtual bool SetInternalStringValue(Value& o, const std::optional<std::string>& text) const = 0;
  virtual Value CreateDefault() const { return {}; }
  virtual void Save(save::SaveProcessor& processor, const Value& o) const = 0;
  virtual bool Load(save::SaveProcessor& processor, Value& o) const = 0;

 protected:
  explicit TypeWrapper(const engine::meta::TypeDesc& type);

  std::map<std::string, const engine::meta::TypeDesc*, std::less<>> _knownTypes;
  std::string _name;
  std::vector<std::string> _availableTypes;
};

}  // namespace com::veltorn::common::serialization
