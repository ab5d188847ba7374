#include "common/save/MiscUtil.h"

#include <stdexcept>

#include "common/serialization/SerializeAttribute.h"
#include "common/util/SharpUtil.h"
#include "engine/platform/AtomicFile.h"

namespace com::veltorn::common::save {

using engine::meta::MemberInfo;
using serialization::ComplexType;
using serialization::SavableAttribute;
using serialization::SerializeDataAttribute;

namespace {

// Non-public members are included, so marked private ones are mapped too.
constexpr auto kAllInstance = util::BindingFlags::Instance | util::BindingFlags::Public |
                              util::BindingFlags::NonPublic;

// The member's value slot on `object` (the object seen as its run-time type).
Value Get(const MemberInfo& member, const Value& object) {
  // The accessors work on the part of the object that belongs to the declaring type, so the
  // pointer is converted to that base first.
  void* declaring = engine::meta::Upcast(object, member.declaring->type());
  if (member.field) return member.field->slot->get(member.field->address(declaring));
  return member.property->get(declaring);
}

void Set(const MemberInfo& member, const Value& object, const Value& value) {
  void* declaring = engine::meta::Upcast(object, member.declaring->type());
  if (member.field) member.field->slot->set(member.field->address(declaring), value);
  else member.property->set(declaring, value);
}

// A field pairs only with a field and a property only with a property; the value types are not
// compared.
const MemberInfo* Find(const std::vector<MemberInfo>& members, const MemberInfo& like) {
  for (const auto& member : members)
    if (member.name() == like.name() && static_cast<bool>(member.field) == static_cast<bool>(like.field))
      return &member;
  return nullptr;
}

// Copies marked members from one object graph into another. The path of members being copied
// stops a source graph with a cycle, which would otherwise be copied without end.
class Mapper {
 public:
  Mapper(bool skipSavable, bool savablesOnly)
      : _skipSavable(skipSavable), _savablesOnly(savablesOnly) {}

  void Map(const Value& source, const Value& destination) {
    const MemberPath::Step root(_path, source ? source.type->FriendlyName() : "", source);
    MapMembers(source, destination);
  }

 private:
  void MapMembers(const Value& source, const Value& destination);
  void MapSequence(const Value& items, const Value& list);

  bool _skipSavable;
  bool _savablesOnly;
  MemberPath _path{"copied"};
};

void Mapper::MapMembers(const Value& source, const Value& destination) {
  const engine::meta::TypeInfo* sourceType = source ? source.type->Record() : nullptr;
  const engine::meta::TypeInfo* destinationType = destination ? destination.type->Record() : nullptr;
  if (!sourceType || !destinationType) return;
  const auto destinationMembers = util::SharpUtil::GetMembers(*destinationType, kAllInstance);
  // Fields first, then properties.
  for (const bool properties : {false, true}) {
    for (const MemberInfo& member : util::SharpUtil::GetMembers(*sourceType, kAllInstance)) {
      if (static_cast<bool>(member.property) != properties) continue;
      if (!engine::meta::FindAttribute<SerializeDataAttribute>(member.attributes())) continue;
      const auto* savable = engine::meta::FindAttribute<SavableAttribute>(member.attributes());
      if (_skipSavable && savable && savable->isComplex == ComplexType::False) continue;
      if (_savablesOnly && !savable) continue;
      const Value value = Get(member, source);
      const MemberInfo* target = Find(destinationMembers, member);
      if (!value || !target) continue;
      if (value.type->IsBasic()) {
        Set(*target, destination, value);
        continue;
      }
      const MemberPath::Step step(_path, member.name(), value);
      if (value.type->IsSequence()) {
        Value list = Get(*target, destination);
        MapSequence(value, list);
        if (target->property) Set(*target, destination, list);
      } else {
        Value copy = Get(*target, destination);
        if (!copy) copy = value.type->Create();
        MapMembers(value, copy);
        Set(*target, destination, copy);
      }
    }
  }
}

void Mapper::MapSequence(const Value& items, const Value& list) {
  if (!list || list.type->kind != engine::meta::TypeKind::List)
    throw std::invalid_argument("MapObject: the destination of a collection must hold a list");
  const std::size_t before = list.type->count(list.ptr);
  const std::size_t count = items.type->count(items.ptr);
  for (std::size_t i = 0; i < count; ++i) {
    const Value item = items.type->element->get(items.type->slotAt(items.ptr, i));
    if (!item) continue;
    if (item.type->IsBasic()) {
      list.type->append(list.ptr, item);
      continue;
    }
    const MemberPath::Step step(_path, "[" + std::to_string(i) + "]", item);
    if (before > 0) {
      if (!item.type->identifier) continue;
      const int id = item.type->identifier(item.ptr);
      for (std::size_t j = 0; j < before; ++j) {
        const Value target = list.type->element->get(list.type->slotAt(list.ptr, j));
        if (target && target.type->identifier && target.type->identifier(target.ptr) == id) {
          MapMembers(item, target);
          break;
        }
      }
    } else if (Value copy = item.type->Create()) {
      MapMembers(item, copy);
      list.type->append(list.ptr, copy);
    }
  }
}

}  // namespace

std::filesystem::path MiscUtil::StatePath(const std::string& saveFolderPath, const std::string& fileName) {
  return std::filesystem::path(saveFolderPath + "/" + fileName);
}

void MiscUtil::SaveStateValue(const Value& obj, const std::string& saveFolderPath,
                              const std::string& fileName, bool savableOnly) {
  SaveProcessorXml processor(SaveLoadParams{false, savableOnly});
  processor.SaveObject(obj);
  const auto path = StatePath(saveFolderPath, fileName);
  // Taken from the full path, so subfolders within the file name are created as well.
  std::filesystem::create_directories(path.parent_path());
  engine::AtomicFile::Write(path, processor.ToText());
}

bool MiscUtil::StateIsSaved(const std::string& saveFolderPath, const std::string& fileName) {
  return std::filesystem::exists(StatePath(saveFolderPath, fileName));
}

std::optional<std::string> MiscUtil::ReadState(const std::string& saveFolderPath,
                                               const std::string& fileName) {
  auto text = engine::AtomicFile::Read(StatePath(saveFolderPath, fileName));
  // An empty file counts as no state, just like one that cannot be read.
  if (!text || text->empty()) return std::nullopt;
  return text;
}

void MiscUtil::DeleteSavedState(const std::string& saveFolderPath, const std::string& fileName) {
  // Removing a file that does not exist is not an error, so no check is needed first.
  std::filesystem::remove(StatePath(saveFolderPath, fileName));
}

std::string MiscUtil::ReadConfig(const std::string& configPath) {
  auto text = engine::AtomicFile::Read(configPath);
  // Unlike a state, a configuration must be there; an empty one is returned as it is.
  if (!text) throw std::runtime_error("Configuration file not found: " + configPath);
  return *text;
}

void MiscUtil::MapValue(const Value& source, const Value& destination, bool skipSavable,
                        bool savablesOnly) {
  Mapper(skipSavable, savablesOnly).Map(source, destination);
}

}  // namespace com::veltorn::common::save
