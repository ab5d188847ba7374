// The hierarchical store that type wrappers write to and read from: a level is a named child
// node, a field a named text value on the current node, data the current node's text. Also the
// entry points to save and load whole objects, and the text converters registered for types.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

#include "common/events/PriorityEvent.h"
#include "common/save/ISavable.h"
#include "common/save/MemberPath.h"
#include "common/save/SaveLoadParams.h"
#include "common/serialization/SerializeExceptions.h"
#include "common/util/ISerializerStringConverter.h"
#include "engine/meta/Describe.h"
#include "engine/meta/Registry.h"

namespace com::veltorn::common::save {

using engine::meta::Value;

// A value seen as its run-time type (a registered derived type of a polymorphic T), borrowed.
template <typename T>
Value ValueOf(T& object) {
  if constexpr (std::is_polymorphic_v<T>) {
    if (const auto* runtime = engine::meta::FindDesc(typeid(object)))
      return {dynamic_cast<void*>(&object), nullptr, runtime};
  }
  return {&object, nullptr, &engine::meta::Describe<T>()};
}

class SaveProcessor {
 public:
  virtual ~SaveProcessor() = default;

  virtual void AddField(const std::string& name, const std::string& value) = 0;
  virtual std::optional<std::string> GetField(const std::string& name) = 0;
  virtual void AddData(const std::string& value) = 0;
  virtual std::optional<std::string> GetData(const std::optional<std::string>& name) = 0;
  // Enters each child level in turn, calls `action` with its name, and comes back.
  virtual void ForEachLevel(const std::function<void(const std::string&)>& action) = 0;
  virtual bool AddLevel(const std::string& name, bool omitted, bool add) = 0;
  virtual void RemoveOneLevel(bool omitted) = 0;
  // The current level stands for a collection item: it must stay even when nothing was written
  // into it, or the item would be lost.
  virtual void KeepLevel() {}
  virtual void SaveObject(const Value& o);

  template <typename T>
  void SaveObject(const T& o) {
    SaveObject(ValueOf(const_cast<T&>(o)));
  }
  // Loads into `obj`, or into a new default object of `type` when `obj` is absent; returns the
  // object. Errors of the load reach the caller unchanged.
  Value LoadObject(Value obj, const engine::meta::TypeDesc& type);
  template <typename T>
  T& LoadObject(T& obj) {
    LoadObject(ValueOf(obj), engine::meta::Describe<T>());
    return obj;
  }
  template <typename T>
  std::shared_ptr<T> LoadObject() {
    Value loaded = LoadObject({}, engine::meta::Describe<T>());
    return std::shared_ptr<T>(loaded.owner, static_cast<T*>(engine::meta::Upcast(loaded, typeid(T))));
  }

  void Save(ISavable& savable);
  bool Load(ISavable& savable);
  // A field of that name, or else the text of the child level of that name.
  std::optional<std::string> GetAnyValue(const std::string& name);

  // Registers `converter` for `type` here and on the type's wrapper, for the whole process.
  void SetConverter(const engine::meta::TypeDesc& type,
                    std::shared_ptr<const util::ISerializerStringConverter> converter);
  // Throws std::out_of_range for a type without a registered converter.
  const util::ISerializerStringConverter& GetConverter(const engine::meta::TypeDesc& type) const;
  bool HasConverter(const engine::meta::TypeDesc& type) const;

  // The members the save or load is inside; wrappers step in and out of it.
  MemberPath& Path() { return _path; }

  bool IsSavableOnly() const { return params && params->savableOnly; }
  bool SkipSavables() const { return params && params->skipSavables; }

  void BeginTransaction() { _levelsInTransaction.push_back(0); }
  void EndTransaction();
  void ResetData() { _levels.assign(1, {}); }

  // Offered to listeners; the processor itself never raises it.
  events::PriorityEvent<> OnLoadEvent{"Processor loaded"};

 protected:
  explicit SaveProcessor(std::optional<SaveLoadParams> parameters) : params(parameters) {}
  // The number of earlier children of this name at the current level; enters a new level.
  int AddLevelToStructure(const std::string& name);
  void RemoveLevelFromStructure();

  std::optional<SaveLoadParams> params;

 private:
  std::vector<int> _levelsInTransaction;
  std::vector<std::map<std::string, int, std::less<>>> _levels{1};
  std::map<std::type_index, std::shared_ptr<const util::ISerializerStringConverter>> _stringConverters;
  MemberPath _path;
};

}  // namespace com::veltorn::common::save
