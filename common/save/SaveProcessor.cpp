#include "common/save/SaveProcessor.h"

#include "common/serialization/ObjectWrapper.h"
#include "common/serialization/TypeWrapperPool.h"

namespace com::veltorn::common::save {

using serialization::ObjectWrapper;
using serialization::TypeWrapperPool;

void SaveProcessor::SaveObject(const Value& o) {
  ObjectWrapper wrapper(o);
  const MemberPath::Step root(_path, wrapper.Name().value_or(""), o);
  Save(wrapper);
}

Value SaveProcessor::LoadObject(Value obj, const engine::meta::TypeDesc& type) {
  if (!obj) {
    obj = TypeWrapperPool::Instance().GetWrapper(type).CreateDefault();
    if (!obj)
      throw serialization::SerializeError(type.ShortName() +
                                          " cannot be created without arguments to load into");
  }
  ObjectWrapper wrapper(std::move(obj));
  const MemberPath::Step root(_path, wrapper.Name().value_or(""), {});
  Load(wrapper);
  return wrapper.Object();
}

void SaveProcessor::Save(ISavable& savable) {
  const auto name = savable.Name();
  if (name) AddLevel(*name, false, true);
  savable.Save(*this);
  if (name) RemoveOneLevel(false);
}

bool SaveProcessor::Load(ISavable& savable) {
  const auto name = savable.Name();
  // Only a level that was really entered is left again; otherwise the position would end one level
  // above where the load began.
  const bool entered = name && AddLevel(*name, false, false);
  const bool result = savable.Load(*this);
  if (entered) RemoveOneLevel(false);
  return result;
}

std::optional<std::string> SaveProcessor::GetAnyValue(const std::string& name) {
  if (auto field = GetField(name)) return field;
  return GetData(name);
}

void SaveProcessor::SetConverter(const engine::meta::TypeDesc& type,
                                 std::shared_ptr<const util::ISerializerStringConverter> converter) {
  _stringConverters[type.type] = converter;
  TypeWrapperPool::Instance().GetWrapper(type).Converter = std::move(converter);
}

const util::ISerializerStringConverter& SaveProcessor::GetConverter(
    const engine::meta::TypeDesc& type) const {
  auto found = _stringConverters.find(type.type);
  if (found == _stringConverters.end())
    throw std::out_of_range("no text converter registered for " + type.ShortName());
  return *found->second;
}

bool SaveProcessor::HasConverter(const engine::meta::TypeDesc& type) const {
  return _stringConverters.contains(type.type);
}

void SaveProcessor::EndTransaction() {
  if (_levelsInTransaction.empty()) return;
  while (_levelsInTransaction.back() >= 1) {
    const int before = _levelsInTransaction.back();
    RemoveOneLevel(false);
    if (_levelsInTransaction.back() >= before) break;  // this processor does not count levels
  }
  _levelsInTransaction.pop_back();
}

int SaveProcessor::AddLevelToStructure(const std::string& name) {
  // Only the innermost transaction counts a level, so ending it leaves the levels counted by an
  // outer one alone.
  if (!_levelsInTransaction.empty()) ++_levelsInTransaction.back();
  auto& current = _levels.back();
  auto [entry, isNew] = current.try_emplace(name, 0);
  if (!isNew) ++entry->second;
  // The first child of a name gets 0: adding a, b, a to one level gives 0, 0, 1. The number is
  // copied before emplace_back, which may move the vector's storage and invalidate `current` and
  // `entry`.
  const int number = entry->second;
  _levels.emplace_back();
  return number;
}

void SaveProcessor::RemoveLevelFromStructure() {
  // The bottom map stays, because AddLevelToStructure needs a last element to work on.
  if (_levels.size() > 1) _levels.pop_back();
  if (!_levelsInTransaction.empty()) --_levelsInTransaction.back();
}

}  // namespace com::veltorn::common::save
