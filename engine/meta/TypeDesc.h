// The shape of any C++ type a registered member holds: its kind, short name and generic
// arguments, element type, construction and copy, and type-erased access to values. Serializers
// walk values through it without knowing the C++ types.
#pragma once

#include <any>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace engine::meta {

class TypeInfo;
struct TypeDesc;

enum class TypeKind {
  Boolean, Char, SByte, Byte, Int16, UInt16, Int32, UInt32, Int64, UInt64, Single, Double,
  String,
  DateTime,  // a std::chrono::system_clock time point
  Enum,
  List,     // a growable sequence (std::vector, a list with Add)
  Array,    // a fixed-size sequence (T[N], std::array)
  Map,      // a keyed container (std::map, std::unordered_map)
  Record,   // anything else: a registered type with members
};

// A value seen through its run-time type: `ptr` addresses an object of `type`. `owner` keeps it
// alive when the value is not inside some other object. An empty Value is absent.
struct Value {
  void* ptr = nullptr;
  std::shared_ptr<void> owner;
  const TypeDesc* type = nullptr;

  explicit operator bool() const { return ptr != nullptr; }
};

// How a member or a sequence element holds its value: in place, or through a std::shared_ptr
// (which may be empty, and may point to a derived type).
struct SlotOps {
  const TypeDesc* declared = nullptr;  // the type the slot is declared with (the pointee)
  bool shared = false;
  Value (*get)(void* slot) = nullptr;
  // Stores `value` (absent empties a shared slot and leaves an in-place one alone). Throws
  // std::invalid_argument when the value's type does not fit the slot.
  void (*set)(void* slot, const Value& value) = nullptr;
};

struct TypeDesc {
  std::type_index type = typeid(void);
  TypeKind kind = TypeKind::Record;
  std::string name;  // the short name; records take theirs from the registry
  std::vector<const TypeDesc*> genericArguments;
  int arrayRank = 0;
  const SlotOps* element = nullptr;  // sequences: how each element is held; maps: each value
  bool isAbstract = false;

  std::shared_ptr<void> (*create)() = nullptr;  // nullptr: no parameterless construction
  void (*assign)(void* dst, const void* src) = nullptr;

  // Sequences.
  std::size_t (*count)(const void* sequence) = nullptr;
  void* (*slotAt)(void* sequence, std::size_t index) = nullptr;
  void (*append)(void* sequence, const Value& element) = nullptr;  // lists only

  // Maps: how each key is held, every entry in key order (any order for unordered maps), and
  // storing an entry (replacing the value of a key already there).
  const SlotOps* key = nullptr;
  void (*forEachEntry)(const void* map,
                       const std::function<void(const Value& key, const Value& value)>& visit) =
      nullptr;
  void (*insert)(void* map, const Value& key, const Value& value) = nullptr;

  // Enumerations through their underlying number; date-times as ticks since 1970-01-01 00:00 UTC,
  // each tick tickNumerator / tickDenominator seconds.
  long long (*toNumber)(const void* value) = nullptr;
  void (*fromNumber)(void* value, long long number) = nullptr;
  long long tickNumerator = 1;
  long long tickDenominator = 1;

  // Records with an integer Id() (indexed items): their identifier.
  int (*identifier)(const void* value) = nullptr;

  // Values travel to text converters as std::any holding a std::shared_ptr<T>.
  std::any (*toAny)(const Value& value) = nullptr;
  Value (*fromAny)(const std::any& value) = nullptr;

  // The registry's name for records, `name` for the others (and for class template instances,
  // whose arguments are in genericArguments).
  const std::string& ShortName() const;
  // The name the type is stored and registered under: ListOfInt32, DictionaryOfStringInt32,
  // Array1OfString, WrapOfInt32, Hero.
  std::string FriendlyName() const;
  // The C++ name, for messages ("std::set<int, std::less<int>, std::allocator<int> >").
  std::string CppName() const;
  // The registered type of a record; nullptr for other kinds and unregistered types.
  const TypeInfo* Record() const;
  bool IsSequence() const { return kind == TypeKind::List || kind == TypeKind::Array; }
  bool IsBasic() const { return kind <= TypeKind::Enum; }
  Value Create() const;
};

// A pointer to `value` as `target`, one of its registered bases (or its own type); nullptr when
// `target` is neither.
void* Upcast(const Value& value, std::type_index target);

// The description of a registered type by its C++ type; nullptr when it is not registered.
const TypeDesc* FindDesc(std::type_index type);

}  // namespace engine::meta
